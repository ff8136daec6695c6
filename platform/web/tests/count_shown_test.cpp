// The page's script tells the count by the program's own rule: its
// countIn (site/spin_button.js, run here under node) against the table of
// texts the count check is held to, and against CountShown itself.
#include "count_texts.h"
#include "runtime/count_shown.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>

namespace {

// The script's countIn for a text, INT_MIN for its null.
EM_JS(int, js_count_in, (const char* script, const char* text, int minimum, int maximum), {
  if (!globalThis.SpinButtons)
    globalThis.SpinButtons = require("vm").runInThisContext(
        require("fs").readFileSync(UTF8ToString(script), "utf8") + "\nSpinButtons;");
  const count = globalThis.SpinButtons.countIn(UTF8ToString(text), [minimum, maximum]);
  return count === null ? -2147483648 : count;
});

std::optional<int> ScriptsCount(std::string_view text, int minimum, int maximum) {
  const int count = js_count_in(SPIN_BUTTON_SCRIPT, std::string(text).c_str(), minimum, maximum);
  if (count == INT_MIN) return std::nullopt;
  return count;
}

TEST(PageCountShown, TellsTheNumberOnlyForACountWithinTheBounds) {
  for (const CountText& c : CountTexts)
    EXPECT_EQ(ScriptsCount(c.text, CountTextMinimum, CountTextMaximum), c.count) << "'" << c.text << "'";
}

TEST(PageCountShown, FollowsTheProgramsRuleForOtherBounds) {
  for (const auto& [minimum, maximum] : {std::pair{2, 20}, std::pair{-5, 0}, std::pair{0, 255}})
    for (const CountText& c : CountTexts)
      EXPECT_EQ(ScriptsCount(c.text, minimum, maximum), CountShown(c.text, minimum, maximum))
          << "'" << c.text << "' in " << minimum << ".." << maximum;
}

}  // namespace
