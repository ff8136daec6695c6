// The page's script tells the count by the program's own rule: its
// countIn (site/spin_button.js, run here under node) against the count
// table (tests/counts.json), and against CountShown itself.
#include "count_rows.h"
#include "runtime/count_shown.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <utility>

namespace {

// The script's countIn for a text of so many UTF-8 bytes (NULs and all),
// INT_MIN for its null.
EM_JS(int, js_count_in, (const char* script, const char* text, int length, int minimum, int maximum), {
  if (!globalThis.SpinButtons)
    globalThis.SpinButtons = require("vm").runInThisContext(
        require("fs").readFileSync(UTF8ToString(script), "utf8") + "\nSpinButtons;");
  const value = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
  const count = globalThis.SpinButtons.countIn(value, [minimum, maximum]);
  return count === null ? -2147483648 : count;
});

std::optional<int> ScriptsCount(const std::string& text, int minimum, int maximum) {
  const int count = js_count_in(SPIN_BUTTON_SCRIPT, text.data(), static_cast<int>(text.size()), minimum, maximum);
  if (count == INT_MIN) return std::nullopt;
  return count;
}

TEST(PageCountShown, TellsTheNumberOnlyForACountWithinTheBounds) {
  for (const CountRow& row : CountRows)
    EXPECT_EQ(ScriptsCount(row.text, CountRowMinimum, CountRowMaximum), CountShownBy(row)) << Quoted(row);
}

TEST(PageCountShown, FollowsTheProgramsRuleForOtherBounds) {
  for (const auto& [minimum, maximum] : {std::pair{2, 20}, std::pair{-5, 0}, std::pair{0, 255}})
    for (const CountRow& row : CountRows)
      EXPECT_EQ(ScriptsCount(row.text, minimum, maximum), CountShown(row.text, minimum, maximum))
          << Quoted(row) << " in " << minimum << ".." << maximum;
}

}  // namespace
