/*
 * Lays out a single product page from fixed positions on an A4 sheet. The cut-out is first painted
 * onto the studio backdrop as a picture of its own, then placed on the page beside the
 * description, with the table and footer below.
 */
#include "sample/media/Datasheet.h"

#include "sample/media/Album.h"
#include "sample/paint/Brand.h"

namespace orvanta::sample {

std::string Datasheet::Pdf(const Picture& cutout) const {
    constexpr Vector2 kPage{595, 842};
    constexpr float kLeft = 48;
    constexpr float kRight = kPage.x - kLeft;
    constexpr float kRow = 30;
    // Painted at 560 pixels for a square of 250 page units, a little over two pixels per unit, so
    // that it stays sharp in print.
    const Picture photo = Canvas::Paint(560, 560, [&](Canvas& canvas) {
        DrawInStudio(canvas, cutout, {0, 0}, canvas.Size());
    });
    return Canvas::Pdf(kPage, title, [&](Canvas& canvas) {
        canvas.Rectangle({0, 0}, {kPage.x, 84}, kDeepBlue);
        DrawLogo(canvas, {kLeft, 42}, 24, kWhite);
        canvas.Text(kind, {kRight, 47}, {13, kWhite, false, Align::Right});
        canvas.Text(title, {kLeft, 146}, {28, kNearBlack, true});
        canvas.Rectangle({kLeft, 176}, {40, 4}, kSunYellow, 2);
        canvas.Paragraph(description, {kLeft, 208}, 220, {12, kSlate});
        canvas.Draw(photo, {kRight - 250, 176}, {250, 250});

        canvas.Text(tableTitle, {kLeft, 478}, {16, kNearBlack, true});
        float y = 496;
        // The table starts at 496 and the footer's rule is at 786, which leaves room for nine rows
        // of 30. Longer tables are not split.
        for (std::size_t row = 0; row < table.size(); ++row, y += kRow) {
            canvas.Rectangle({kLeft, y}, {kRight - kLeft, kRow}, row % 2 == 0 ? 0xEEF3F8 : kWhite,
                             4);
            canvas.Text(table[row].first, {kLeft + 12, y + 19}, {11, kSlate});
            canvas.Text(table[row].second, {kRight - 12, y + 19},
                        {11, kNearBlack, true, Align::Right});
        }
        canvas.Line({{kLeft, 786}, {kRight, 786}}, 0.6F, kMist);
        canvas.Text(footer, {kLeft, 804}, {9, kSlate});
        canvas.Text("www.example.com", {kRight, 804}, {9, kSlate, false, Align::Right});
    });
}

}
