/*
 * Runs writes and removals on one background thread, fed by a queue that holds at most one waiting
 * job per path. Callers add jobs and return at once; the thread takes them from the front and does
 * the disk work without holding the mutex. Failures travel back as text and are logged by the next
 * Add or Wait.
 */
#include "platform/io/FileWriter.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/io/Files.h"

namespace Engine::Files {
namespace {

struct Job {
    std::filesystem::path path;
    std::optional<std::string> bytes;  // none: remove the file
};

class Writer {
  public:
    // Run leaves its loop only when the queue is empty, so joining here lets the waiting jobs land
    // first.
    ~Writer() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Add(Job job) {
        LogFailures();
        {
            std::lock_guard lock(mutex_);
            // The thread starts with the first job; a process that writes nothing has none.
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
            // A job of the same path that has not started yet takes the new content in its place in the queue.
            bool merged = false;
            // With A and B waiting, a new write of A replaces A's bytes and still runs before B. A
            // job already running has left the queue, so a new one for its path is queued and
            // lands after it.
            for (Job& waiting : queue_)
                if (waiting.path == job.path) {
                    waiting.bytes = std::move(job.bytes);
                    merged = true;
                    break;
                }
            if (!merged) queue_.push_back(std::move(job));
        }
        wake_.notify_all();
    }

    void Wait() {
        {
            std::unique_lock lock(mutex_);
            // An empty queue is not enough, as the last job may have been taken out but not
            // finished; busy_ covers that time.
            done_.wait(lock, [this] { return queue_.empty() && !busy_; });
        }
        LogFailures();
    }

  private:
    // On the thread that asks for writes: the log's listeners belong to it.
    void LogFailures() {
        std::vector<std::string> failures;
        {
            std::lock_guard lock(mutex_);
            // Swapped out under the lock and logged without it, so a log listener may itself ask
            // for a write without a deadlock.
            failures.swap(failures_);
        }
        for (const std::string& failure : failures) Log::Warning("{}", failure);
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;  // stopping, with nothing left
            Job job = std::move(queue_.front());
            queue_.pop_front();
            // Set before the mutex is released, so Wait cannot see the empty queue without the
            // running job.
            busy_ = true;
            lock.unlock();
            try {
                if (job.bytes)
                    Replace(job.path, *job.bytes);
                else
                    Remove(job.path);
            } catch (const std::exception& e) {
                // An exception leaving the thread's function would end the process, so it is kept
                // as a message.
                lock.lock();
                failures_.emplace_back(e.what());
                lock.unlock();
            }
            lock.lock();
            busy_ = false;
            if (queue_.empty()) done_.notify_all();
        }
    }

    // Guards the queue, the failures and both flags.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<Job> queue_;
    std::vector<std::string> failures_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

Writer& TheWriter() {
    static Writer writer;
    return writer;
}

}  // namespace

void ReplaceLater(const std::filesystem::path& path, std::string bytes) {
    TheWriter().Add({path, std::move(bytes)});
}

void RemoveLater(const std::filesystem::path& path) {
    TheWriter().Add({path, std::nullopt});
}

void WaitForWrites() {
    TheWriter().Wait();
}

}  // namespace Engine::Files
