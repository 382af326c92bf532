#pragma once
// Long work, the one way the program runs it: a worker thread runs the job,
// which reports progress through a callback and looks at a stop token; the
// window hears of it on its own thread, a few times a second (ticked) and
// once at the end (finished). No event loop runs inside a handler, and the
// window answers all along.
//
// Nothing thrown reaches the window's event loop: an exception leaving the job
// ends it and reaches finished() as a message, and so does a worker thread
// that cannot start.
#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <cstdint>
#include <functional>
#include <stop_token>
#include <thread>

namespace ked {

class LongWork : public QObject {
  Q_OBJECT
 public:
  // Runs on the worker thread. `progress` may be called from any thread, as
  // often as the job likes: the window reads the latest value at each tick.
  using Job = std::function<void(std::stop_token stop,
                                 const std::function<void(uint64_t done)>& progress)>;

  explicit LongWork(QObject* parent = nullptr, int tickMilliseconds = 100);
  // A job still running is asked to stop and waited for.
  ~LongWork() override;

  // Starts the job; false when one runs already. Either way of ending,
  // finished() follows once, on the window's thread.
  bool Start(Job job);
  // Asks the job to stop; finished(true, ...) follows.
  void Stop();
  bool Running() const { return running_; }
  uint64_t Done() const { return done_.load(std::memory_order_relaxed); }

 signals:
  // While the job runs, every tick, and once more before finished().
  void ticked(quint64 done);
  // Once per Start: `stopped` when Stop() was asked; `failure` (French) when
  // the job threw or its thread could not start, empty otherwise.
  void finished(bool stopped, const QString& failure);

 protected:
  // Starts the worker thread (tests make it fail).
  virtual std::jthread StartWorker(std::function<void()> body);

 private slots:
  // On the window's thread, once the worker has ended or could not start.
  void WorkerEnded();

 private:
  QTimer tick_;
  std::atomic<uint64_t> done_{0};
  std::stop_source stop_;
  std::jthread worker_;
  // Written by the worker (or by Start when no worker starts), read by
  // WorkerEnded once the worker is joined.
  QString failure_;
  bool running_ = false;
};

// The message of a job that could not start or that failed.
QString LongWorkFailureMessage(const QString& reason);

}  // namespace ked
