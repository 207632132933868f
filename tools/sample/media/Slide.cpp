/*
 * Paints one gallery slide of 1280 by 720 pixels, with a column of text on the left and a square
 * picture panel on the right. PaintSlide lets DrawIllustration choose the picture by the key that
 * the slide holds, then sets the headline and points down the column. The panel constants place
 * the picture and also give the width of the text column.
 */
#include "sample/media/Slide.h"

#include "sample/media/Charts.h"
#include "sample/paint/Brand.h"

namespace orvanta::sample {
namespace {

constexpr float kMargin = 56;
// The panel starts at x 560 and is 720 wide, so it ends exactly at the canvas edge of 1280. The
// size given in PaintSlide has to change along with it.
constexpr Vector2 kPanel{560, 0};
constexpr Vector2 kPanelSize{720, 720};

void DrawChartCard(Canvas& canvas, const std::string& title) {
    canvas.Gradient(kPanel, kPanelSize, 0xE9F1F8, 0xCFDEEB);
    canvas.Rectangle(kPanel + 48.0F, kPanelSize - 96.0F, kWhite, 24);
    canvas.Text(title, kPanel + Vector2{88, 116}, {28, kNearBlack, true});
}

void DrawDay(Canvas& canvas, const Copy& day, const std::string& language) {
    DrawChartCard(canvas, Wording(day.at("title"), language));
    DrawDayChart(canvas, SampleRegions().front().Day(), kPanel + Vector2{104, 210}, {512, 380}, 22);
    const Rgb colors[] = {kSunYellow, kAccentBlue, kOwnUseGreen};
    // The legend must hold an entry for each color, in the same order. The marks stand at 97, 281
    // and 465 from the panel's left edge.
    for (std::size_t index = 0; index < std::size(colors); ++index) {
        const Vector2 place = kPanel + Vector2{97 + index * 184, 158};
        canvas.Circle(place, 9, colors[index]);
        canvas.Text(Wording(day.at("legend").at(index), language), place + Vector2{16, 7},
                    {20, kSlate});
    }
}

void DrawBars(Canvas& canvas, const Copy& chart, const std::string& language) {
    std::vector<Bar> bars;
    for (const Copy& bar : chart.at("values")) {
        bars.push_back({Wording(bar.at(0), language), bar.at(1)});
    }
    DrawChartCard(canvas, Wording(chart.at("title"), language));
    DrawBarChart(canvas, bars, chart.at("unit"), kPanel + Vector2{80, 210}, {560, 380});
}

void DrawEmblem(Canvas& canvas, const std::string& name) {
    static const std::map<std::string, Symbol> symbols{
        {"shield", Symbol::Shield}, {"recycle", Symbol::Recycle}, {"bolt", Symbol::Bolt}};
    const bool green = name == "recycle";
    const Vector2 middle = kPanel + kPanelSize / 2.0F;
    canvas.Gradient(kPanel, kPanelSize, green ? kOwnUseGreen : kAccentBlue,
                    green ? 0x17623F : kDeepBlue);
    for (const float radius : {320.0F, 260.0F, 200.0F}) {
        canvas.Circle(middle, radius, {kWhite, 0.07F});
    }
    // A name that is not in the map makes `at` throw, so a new symbol needs an entry there first.
    DrawSymbol(canvas, symbols.at(name), middle, 130, kWhite);
}

void DrawIllustration(Canvas& canvas, const Copy& slide, const std::string& language,
                      const Album& album) {
    // The first key found wins, in this order. A slide with none of them must have a "symbol".
    if (slide.contains("scene")) {
        canvas.Draw(album.scenes.at(slide["scene"]), kPanel, kPanelSize);
    } else if (slide.contains("product")) {
        DrawInStudio(canvas, album.cutouts.at(slide["product"]), kPanel, kPanelSize);
    } else if (slide.contains("bars")) {
        DrawBars(canvas, slide["bars"], language);
    } else if (slide.contains("day")) {
        DrawDay(canvas, slide["day"], language);
    } else {
        DrawEmblem(canvas, slide.at("symbol"));
    }
}

}

Picture PaintSlide(const Copy& slide, const std::string& language, const Album& album) {
    return Canvas::Paint(1280, 720, [&](Canvas& canvas) {
        const float width = kPanel.x - 2 * kMargin;
        canvas.Fill(kWhite);
        DrawIllustration(canvas, slide, language, album);
        canvas.Rectangle({kMargin, 96}, {64, 8}, kSunYellow, 4);
        // The next point is measured from the y that Paragraph returns, so a headline that wraps
        // moves the points down, while the logo keeps its place.
        float y = canvas.Paragraph(Wording(slide.at("headline"), language), {kMargin, 168}, width,
                                   {42, kNearBlack, true});
        for (const Copy& point : slide.at("points")) {
            y += 20;
            const Vector2 bullet{kMargin + 17, y - 10};
            canvas.Circle(bullet, 17, kAccentBlue);
            DrawSymbol(canvas, Symbol::Check, bullet, 19, kWhite);
            y = canvas.Paragraph(Wording(point, language), {kMargin + 52, y}, width - 40,
                                 {27, 0x35414D});
        }
        DrawLogo(canvas, {kMargin, 656}, 28, kDeepBlue);
    });
}

}
