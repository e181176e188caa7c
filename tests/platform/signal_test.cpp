/*
 * Exercises a signal whose handlers add, remove and raise from inside a running raise. The
 * table-driven test records each call as a letter in one string and compares that string after a
 * first and a second raise. The other tests cover how long a removed handler's captures live and
 * when the signal counts as empty.
 */
#include "platform/signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace convoy::platform {
namespace {

// Three handlers a, b and c, each writing its letter as it runs. A case's steps are done by the named
// handler, once, the first time it runs.
struct Board {
    Signal<> signal;
    std::string heard;
    // Tokens returned by Add, which the Remove actions pass back; d stays 0 until AddD runs.
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
};

using Action = void (*)(Board&);

void RemoveA(Board& board) { board.signal.Remove(board.a); }
void RemoveB(Board& board) { board.signal.Remove(board.b); }
void RemoveC(Board& board) { board.signal.Remove(board.c); }
void RemoveD(Board& board) { board.signal.Remove(board.d); }
void AddD(Board& board) {
    board.d = board.signal.Add([&board] { board.heard += 'd'; });
}
// The brackets enclose what the inner raise calls. In ab[abc]c the last c therefore belongs to the
// outer raise, which goes on after the inner one ends.
void RaiseAgain(Board& board) {
    board.heard += '[';
    board.signal.Raise();
    board.heard += ']';
}

struct Step {
    char by;
    Action action;
};

struct SignalCase {
    const char* why;
    const char* firstRaise;
    // What is heard in a raise after the first has ended, with the string cleared in between: it
    // shows which handlers are still registered.
    const char* secondRaise;
    std::vector<Step> steps;
};

const SignalCase kCases[] = {
    {"a removes itself: it finishes, and is not called again", "abc", "bc", {{'a', RemoveA}}},
    {"a removes c before its turn: c is not called", "ab", "ab", {{'a', RemoveC}}},
    {"c removes a, which has run", "abc", "bc", {{'c', RemoveA}}},
    {"a adds d: d waits for the next raise", "abc", "abcd", {{'a', AddD}}},
    {"a adds d and b removes it at once", "abc", "abc", {{'a', AddD}, {'b', RemoveD}}},
    {"b raises again: the inner raise calls every handler, then the outer goes on",
     "ab[abc]c",
     "abc",
     {{'b', RaiseAgain}}},
    {"in a raise inside a, b removes c: neither raise calls c",
     "a[ab]b",
     "ab",
     {{'a', RaiseAgain}, {'b', RemoveC}}},
    {"in a raise inside b, c removes b, which is still running outside",
     "ab[abc]c",
     "ac",
     {{'b', RaiseAgain}, {'c', RemoveB}}},
    {"in a raise inside a, b adds d: d waits for the next raise",
     "a[abc]bc",
     "abcd",
     {{'a', RaiseAgain}, {'b', AddD}}},
};

TEST(Signal, HandlersAddedAndRemovedDuringARaise) {
    for (const SignalCase& c : kCases) {
        SCOPED_TRACE(c.why);
        Board board;
        // A copy, because steps are used up as they run while the table is const. The handlers
        // hold references to it and to the board, so both must outlive the raises below.
        std::vector<Step> pending = c.steps;
        const auto handler = [&board, &pending](char letter) {
            return [&board, &pending, letter] {
                board.heard += letter;
                for (Step& step : pending) {
                    if (step.by != letter || step.action == nullptr) continue;
                    // Cleared before the action runs, not after: RaiseAgain calls this same
                    // handler again, and a step still pending would then raise without end.
                    const Action action = std::exchange(step.action, nullptr);
                    action(board);
                }
            };
        };
        board.a = board.signal.Add(handler('a'));
        board.b = board.signal.Add(handler('b'));
        board.c = board.signal.Add(handler('c'));

        board.signal.Raise();
        EXPECT_EQ(board.heard, c.firstRaise);
        board.heard.clear();
        board.signal.Raise();
        EXPECT_EQ(board.heard, c.secondRaise);
    }
}

TEST(Signal, AHandlerRemovedWhileItRunsLivesUntilTheOutermostRaiseEnds) {
    Signal<int> signal;
    auto held = std::make_shared<std::string>("kept");
    const std::weak_ptr<std::string> watch = held;
    std::vector<std::string> heard;
    int self = 0;
    // The token is known only once Add has returned, so self is captured by reference. Moving held
    // into the handler leaves the test with just the weak watch on the string, so watch expires
    // when the signal lets the handler go.
    self = signal.Add([&, held = std::move(held)](int round) {
        signal.Remove(self);
        if (round == 0) signal.Raise(1);  // the inner raise no longer calls it
        // Its capture must still be there after removing itself, and after the inner raise ended.
        heard.push_back(*held + " " + std::to_string(round));
    });
    signal.Add([&](int round) {
        heard.push_back("other " + std::to_string(round));
        EXPECT_FALSE(watch.expired()) << "freed during the outer raise";
    });

    signal.Raise(0);
    // The first handler removes itself and raises 1, which reaches only the second handler: "other
    // 1". The first then finishes with "kept 0", and the outer raise moves on to "other 0".
    EXPECT_EQ(heard, (std::vector<std::string>{"other 1", "kept 0", "other 0"}));
    EXPECT_TRUE(watch.expired()) << "a removed handler is let go once the raise is over";
}

TEST(Signal, EmptyCountsOnlyHandlersStillThere) {
    Signal<> signal;
    EXPECT_EQ(signal.Add(nullptr), 0) << "an empty handler gets no token";
    EXPECT_TRUE(signal.Empty());
    signal.Raise();  // an empty handler is never called

    int token = 0;
    bool emptyInside = false;
    token = signal.Add([&] {
        signal.Remove(token);
        emptyInside = signal.Empty();
    });
    EXPECT_FALSE(signal.Empty());
    signal.Raise();
    EXPECT_TRUE(emptyInside) << "removed during the raise, it no longer counts";
    EXPECT_TRUE(signal.Empty());
    signal.Remove(token);  // removing twice does nothing
}

}  // namespace
}  // namespace convoy::platform
