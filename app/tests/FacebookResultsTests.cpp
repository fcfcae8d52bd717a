/*
 * Checks how CheckedFacebookResult turns the SDK's answers into a stream that ends once. Each case
 * drives a subject as the SDK would, while a recorder watches the adapted stream. EndOf then sorts
 * the outcome by exception type, and the loop compares values, completions and error text with the
 * case.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/signin/FacebookErrorException.h"
#include "app/signin/FacebookResults.h"
#include "platform/rx/Subject.h"
#include "platform/rx/testing/Recorder.h"
#include "platform/tasks/OperationCanceledException.h"

namespace Tovak::Application {
namespace {

using SignIn::FacebookResult;

// How the adapter ends for each kind of SDK answer.
enum class End { OneValue, Cancelled, FacebookError };

// A stream without an error counts as OneValue, so the caller still has to check its values and
// completions.
End EndOf(const Rx::Testing::Recorder<FacebookResult>& recorder) {
    if (recorder.lastError == nullptr) {
        return End::OneValue;
    }
    try {
        // An exception_ptr reveals its type only when rethrown, so the catch clauses do the
        // sorting. Any other type falls through to the failure below, and the value returned after
        // it merely completes the function.
        std::rethrow_exception(recorder.lastError);
    } catch (const Tasks::OperationCanceledException&) {
        return End::Cancelled;
    } catch (const FacebookErrorException&) {
        return End::FacebookError;
    } catch (...) {
    }
    ADD_FAILURE() << "another error: " << recorder.errors.at(0);
    return End::OneValue;
}

TEST(FacebookResultsTests, EachAnswerEndsTheStreamOnce) {
    // Both fields are set to show that cancellation wins over the error text.
    FacebookResult cancelledWithError;
    cancelledWithError.cancelled = true;
    cancelledWithError.error = "User closed the dialog";
    FacebookResult failed;
    failed.error = "Network unreachable";
    FacebookResult succeeded;
    succeeded.rawResult = R"({"id":"fb-42"})";
    struct Case {
        const char* name;
        std::function<void(const Rx::Subject<FacebookResult>&)> answer;
        End end;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"cancelled, also with an error text",
         [&](const auto& sdk) { sdk.EmitAndComplete(cancelledWithError); }, End::Cancelled, ""},
        {"no result", [](const auto& sdk) { sdk.OnCompleted(); }, End::FacebookError, "Result is null"},
        {"failed", [&](const auto& sdk) { sdk.EmitAndComplete(failed); }, End::FacebookError,
         "Network unreachable"},
        {"succeeded, then a stray second answer",
         [&](const auto& sdk) {
             // The subject is not completed here, so the adapter has to end the stream itself
             // after the first answer; the failure sent next must not turn the success into an
             // error.
             sdk.OnNext(succeeded);
             sdk.OnNext(failed);
         },
         End::OneValue, ""},
    };
    for (const Case& c : cases) {
        Rx::Subject<FacebookResult> sdk;
        Rx::Testing::Recorder<FacebookResult> recorder;
        // Watching starts before the answer, because a plain subject does not replay what was sent
        // earlier.
        recorder.Watch(CheckedFacebookResult(sdk));
        c.answer(sdk);
        EXPECT_TRUE(recorder.Ended()) << c.name;
        EXPECT_EQ(EndOf(recorder), c.end) << c.name;
        if (c.end == End::OneValue) {
            EXPECT_EQ(recorder.values, std::vector<FacebookResult>{succeeded}) << c.name;
            EXPECT_EQ(recorder.completions, 1) << c.name;
        } else {
            EXPECT_TRUE(recorder.values.empty()) << c.name;
        }
        // The cancelled case leaves its text empty, so its exception type is checked but not its
        // message.
        if (!c.error.empty()) {
            EXPECT_EQ(recorder.errors.at(0), c.error) << c.name;
        }
    }
}

}  // namespace
}  // namespace Tovak::Application
