#include "platform/ui/LongWork.h"

#include <exception>
#include <new>
#include <system_error>

namespace ked {

LongWork::LongWork(QObject* parent, int tickMilliseconds) : QObject(parent) {
  tick_.setInterval(tickMilliseconds);
  connect(&tick_, &QTimer::timeout, this, [this] { emit ticked(Done()); });
}

LongWork::~LongWork() {
  stop_.request_stop();
  if (worker_.joinable()) worker_.join();
}

QString LongWorkFailureMessage(const QString& reason) {
  return QString::fromUtf8("Le travail en cours s'est arrêté sur une erreur : ") + reason;
}

bool LongWork::Start(Job job) {
  if (running_) return false;
  if (worker_.joinable()) worker_.join();
  stop_ = std::stop_source();
  done_.store(0, std::memory_order_relaxed);
  failure_.clear();
  running_ = true;
  const auto body = [this, job = std::move(job), token = stop_.get_token()] {
    try {
      job(token, [this](uint64_t done) { done_.store(done, std::memory_order_relaxed); });
    } catch (const std::bad_alloc&) {
      failure_ = LongWorkFailureMessage(QString::fromUtf8("mémoire insuffisante"));
    } catch (const std::exception& e) {
      failure_ = LongWorkFailureMessage(QString::fromLocal8Bit(e.what()));
    } catch (...) {
      failure_ = LongWorkFailureMessage(QString::fromUtf8("erreur inconnue"));
    }
    // Back on the window's thread, which reads failure_ once it has joined this
    // one; dropped if this object is gone by then. Called by name, so the call
    // carries nothing built on this thread that the window's thread reads.
    QMetaObject::invokeMethod(this, "WorkerEnded", Qt::QueuedConnection);
  };
  try {
    worker_ = StartWorker(body);
  } catch (const std::exception& e) {
    // No thread to be had: the program goes on, and says so.
    failure_ = LongWorkFailureMessage(QString::fromLocal8Bit(e.what()));
    QMetaObject::invokeMethod(this, "WorkerEnded", Qt::QueuedConnection);
    return true;
  }
  tick_.start();
  QMetaObject::invokeMethod(this, [this] { if (running_) emit ticked(Done()); },
                            Qt::QueuedConnection);
  return true;
}

std::jthread LongWork::StartWorker(std::function<void()> body) {
  return std::jthread(std::move(body));
}

void LongWork::Stop() { stop_.request_stop(); }

void LongWork::WorkerEnded() {
  if (worker_.joinable()) worker_.join();
  tick_.stop();
  running_ = false;
  emit ticked(Done());
  emit finished(stop_.stop_requested(), failure_);
}

}  // namespace ked
