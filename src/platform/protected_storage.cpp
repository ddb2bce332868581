/*
 * Carries out each vault request as a keychain job of its own, filed under the product name. Run
 * starts the job and returns; the outcome arrives through the finished signal, where errors are
 * logged and a read passes on its text.
 */
#include "platform/protected_storage.h"

#include <optional>
#include <qt6keychain/keychain.h>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/pending_work.h"

namespace Corvane {
namespace {

template <class Job>
Job* NewJob(const QString& key) {
    auto* job = new Job(Application::Instance().productName);
    job->setKey(key);
    job->setInsecureFallback(false);
    return job;
}

/// The job deletes itself some time after `onFinished`.
void Run(QKeychain::Job* job, std::function<void()> onFinished = {}) {
    // The PendingWork is created before the job starts and held until the callback is done. It is
    // released by hand, since the lambda lives on until the job is deleted.
    auto finish = [job, onFinished, work = std::optional(PendingWork())]() mutable {
        // A missing entry is an ordinary answer, not worth a warning.
        if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
            EngineLog::WriteWithTime(LogLevel::Warning, "The keychain cannot be used: " + job->errorString());
        }
        // Runs after an error too, so a reader is never left waiting.
        if (onFinished) Guarded(onFinished);
        work.reset();
    };
    QObject::connect(job, &QKeychain::Job::finished, job, std::move(finish));
    job->start();
}

}  // namespace

void Keychain::Read(const QString& key, OnRead onRead) {
    auto* job = NewJob<QKeychain::ReadPasswordJob>(key);
    Run(job, [job, onRead] { onRead(job->textData()); });
}

void Keychain::Write(const QString& key, const QString& secret) {
    auto* job = NewJob<QKeychain::WritePasswordJob>(key);
    job->setTextData(secret);
    Run(job);
}

void Keychain::Delete(const QString& key) {
    Run(NewJob<QKeychain::DeletePasswordJob>(key));
}

}  // namespace Corvane
