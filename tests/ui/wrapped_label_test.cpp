/*
 * Checks wrapping at two levels: BreakLines as a plain function over a table of cases, and
 * WrappedLabel on a panel, where width and font size decide how many characters fit. The label
 * tests go through its stages in turn: wrapping and centring, shrinking the font when lines run
 * out, and overfilling the last line once the font is at its smallest.
 */
#include "ui/wrapped_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text_label.h"
#include "platform/ui/ui_rect.h"
#include "support/test_engine.h"

namespace convoy {
namespace {

using Lines = std::vector<std::string>;

struct BreakCase {
    const char* text;
    std::size_t perLine;
    Lines want;
    const char* why;
};

// The limit is inclusive and counts characters, not bytes: "full! Merge vehicles" is exactly 20,
// and "Müde Bären" is 10 characters in 12 bytes of UTF-8. A 22-character word exceeds a limit of
// 10 rather than being split.
const BreakCase kBreaks[] = {
    {"Not enough coins!", 30, {"Not enough coins!"}, "fits on one line"},
    {"The parking lot is full! Merge vehicles",
     20,
     {"The parking lot is", "full! Merge vehicles"},
     "breaks at spaces"},
    {"Go  go   go", 20, {"Go go go"}, "runs of spaces count once"},
    {"Ab Verschmelzungsfahrzeug cd", 10, {"Ab", "Verschmelzungsfahrzeug", "cd"}, "a long word keeps a line"},
    {"Müde Bären", 10, {"Müde Bären"}, "umlauts count as one character"},
    {"", 10, {}, "nothing to show"},
};

TEST(BreakLines, FillsEachLineWithWholeWords) {
    for (const auto& c : kBreaks) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(BreakLines(c.text, c.perLine), c.want);
    }
}

class WrappedLabelTest : public ::testing::Test {
  protected:
    WrappedLabel& Make(int lines) {
        auto& parent = tester.engine.createObject("Panel");
        parent.addComponent<platform::UiRect>().size = {400.0f, 200.0f};
        return AddWrappedText(tester.engine, parent, "Text", {0.5f, 0.5f}, {}, 200.0f, lines, {20.0f});
    }
    static std::vector<platform::TextLabel*> LabelsOf(const WrappedLabel& label) {
        return label.sceneObject().getComponentsInChildren<platform::TextLabel>(true);
    }

    testing::TestEngine tester;
};

TEST_F(WrappedLabelTest, CentresTheLinesItUsesAndKeepsTheWholeText) {
    WrappedLabel& label = Make(3);
    // About 19 characters fit 200 pixels at size 20.
    label.setText("one two three four five six");
    EXPECT_EQ(label.text(), "one two three four five six");
    // The first line has 18 characters, and " five" would make it 23. The extra parentheses keep
    // the macro from splitting the list at its comma.
    ASSERT_EQ(label.shownLines(), (Lines{"one two three four", "five six"}));
    const auto labels = LabelsOf(label);
    const float top = labels[0]->sceneObject().getComponent<platform::UiRect>()->anchoredPosition.y;
    const float bottom = labels[1]->sceneObject().getComponent<platform::UiRect>()->anchoredPosition.y;
    // Two of the three lines are used, so they sit equally far above and below the middle.
    EXPECT_FLOAT_EQ(top, -bottom);
    EXPECT_GT(top, 0.0f);
    EXPECT_EQ(labels[2]->text(), "");

    label.setText("short");
    EXPECT_EQ(label.shownLines(), Lines{"short"});
    EXPECT_FLOAT_EQ(labels[0]->sceneObject().getComponent<platform::UiRect>()->anchoredPosition.y, 0.0f);
}

TEST_F(WrappedLabelTest, ShrinksTheFontBeforeRunningOutOfLines) {
    WrappedLabel& label = Make(1);
    label.setText("one two three four five");
    EXPECT_EQ(label.shownLines(), Lines{"one two three four five"});
    const float size = LabelsOf(label)[0]->fontSize;
    EXPECT_LT(size, 20.0f);
    EXPECT_GE(size, 20.0f * WrappedLabel::SmallestFontShare);

    // A new text is sized from 20 again, so the shrunken font does not carry over.
    label.setText("Not enough");
    EXPECT_FLOAT_EQ(LabelsOf(label)[0]->fontSize, 20.0f);
}

TEST_F(WrappedLabelTest, PutsWhatStillDoesNotFitOnTheLastLine) {
    WrappedLabel& label = Make(2);
    // 43 letters and 42 spaces make 85 characters, against about 38 that two lines hold at size
    // 20.
    const std::string text =
        "a b c d e f g h i j k l m n o p q r s t u v w x y z a b c d e f g h i j k l m n o p q";
    label.setText(text);
    const Lines shown = label.shownLines();
    ASSERT_EQ(shown.size(), 2u);
    // Putting back the one space dropped at the break restores the full text, so nothing was cut
    // off.
    EXPECT_EQ(shown[0] + " " + shown[1], text);
    EXPECT_FLOAT_EQ(LabelsOf(label)[0]->fontSize, 20.0f * WrappedLabel::SmallestFontShare);
}

}  // namespace
}  // namespace convoy
