/*
 * Charges bytes to a budget shared by the whole process and checks that the total stays right
 * through moves, resizes, refusals and destruction. The fixture sets the budget and its destructor
 * sets it to 0 again.
 */
#include "platform/base/HeldBytes.h"
#include "platform/base/Json.h"

#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace orvanta {
namespace {

using platform::ContentBytes;
using platform::HeldBytes;

class HeldBytesTest : public testing::Test {
protected:
    // Counted from what is held already, so the sizes below work whatever else holds bytes.
    HeldBytesTest() { ContentBytes::SetBudget(ContentBytes::Held() + 1000); }
    ~HeldBytesTest() override { ContentBytes::SetBudget(0); }

    LogCapture log;
};

TEST_F(HeldBytesTest, ChargesUpToTheBudgetAndGivesBackWhatGoes) {
    const std::size_t start = ContentBytes::Held();
    {
        HeldBytes first(600, "a picture");
        ASSERT_TRUE(first);
        HeldBytes moved = std::move(first);
        // A move hands the charge on; it is neither doubled nor dropped.
        EXPECT_EQ(ContentBytes::Held(), start + 600);

        HeldBytes second(600, "a second picture", "Gallery");
        EXPECT_FALSE(second);
        EXPECT_EQ(ContentBytes::Held(), start + 600);
        EXPECT_THAT(log.TakeErrors(),
                    testing::ElementsAre(testing::AllOf(testing::HasSubstr("Gallery"),
                                                        testing::HasSubstr("a second picture"))));

        EXPECT_FALSE(moved.Resize(1200, "a larger picture"));
        // A refused resize keeps the old charge.
        EXPECT_EQ(moved.Bytes(), 600u);
        EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
        EXPECT_TRUE(moved.Resize(100, "a smaller picture"));
        // With 100 held, 900 fits exactly. The temporary gives it back at the end of the
        // statement, so 901 fails by a single byte.
        EXPECT_TRUE(HeldBytes(900, "what fits now"));
        EXPECT_THROW(HeldBytes::Take(901, "what does not"), platform::Refused);
        EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
    }
    EXPECT_EQ(ContentBytes::Held(), start);
    EXPECT_GE(ContentBytes::TakeMostHeld(), start + 600);
}

}
}
