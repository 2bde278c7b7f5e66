/*
 * Logs the screen's aspect ratio at start and, on request, runs one worker that logs and hands
 * testMethod to a new adapter. The worker's lambda captures this, so the component must not go
 * before the job ends; OnDestroy sees to that.
 */
#include "database/TestThread.h"

#include <utility>

#include "database/ThreadAdapter.h"
#include "engine/platform/Debug.h"
#include "engine/platform/Format.h"
#include "engine/platform/Screen.h"

namespace Kestrova {

void TestThread::Start() {
    engine::Debug::Log("TestThread Start begins");
    const int width = engine::Screen::width();
    // A width of 0 gives 0 instead of a division by zero; 1080 wide and 1920 high gives about
    // 1.78.
    const float aspect =
        width == 0 ? 0.0f
                   : static_cast<float>(engine::Screen::height()) / static_cast<float>(width);
    engine::Debug::Log(engine::Format("WindowAspect: {0}", aspect));
}

void TestThread::GetAnswers() {
    ThreadAdapter& adapter = ThreadAdapter::CreateUnder(this, "");
    std::shared_ptr<UiHandOver> handOver = adapter.handOver();
    std::string letterParameter;
    // Ends the previous worker first; assignment alone would start the new one before destroying
    // the old.
    job.reset();
    job = std::make_unique<WorkerThread>(
        [this, handOver, letterParameter = std::move(letterParameter)](std::stop_token) {
            engine::Debug::Log("TestThread ExecuteJob");
            engine::Debug::Log(engine::Format("TestThread: letterParameter: {0}", letterParameter));
            // Runs only if someone started the adapter, which nobody does.
            handOver->ExecuteOnUi([this] { testMethod(); });
        });
}

void TestThread::testMethod() {
    engine::Debug::Log("TestThread:After Thread calls testMethod: ");
}

void TestThread::WaitForJob() {
    if (job) {
        job->Join();
    }
}

void TestThread::OnDestroy() {
    job.reset();
}

}  // namespace Kestrova
