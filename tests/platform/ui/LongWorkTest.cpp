#include "platform/ui/LongWork.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace ked {
namespace {

// What a LongWork told the window, in order.
struct Heard {
  std::vector<quint64> ticks;
  int finishedCount = 0;
  bool stopped = false;
  QString failure;

  void Listen(LongWork& work) {
    QObject::connect(&work, &LongWork::ticked, [this](quint64 done) { ticks.push_back(done); });
    QObject::connect(&work, &LongWork::finished, [this](bool s, const QString& f) {
      ++finishedCount;
      stopped = s;
      failure = f;
    });
  }
  // The window's events until the work has finished (a few seconds at most).
  bool WaitForEnd() {
    for (int waited = 0; finishedCount == 0 && waited < 10000; waited += 5) QTest::qWait(5);
    return finishedCount == 1;
  }
};

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TEST(LongWorkTest, ReportsProgressThenFinishesOnTheWindowsThread) {
  LongWork work(nullptr, 10);
  Heard heard;
  heard.Listen(work);
  const Qt::HANDLE windowThread = QThread::currentThreadId();
  Qt::HANDLE finishedOn = nullptr;
  QObject::connect(&work, &LongWork::finished, [&] { finishedOn = QThread::currentThreadId(); });
  ASSERT_TRUE(work.Start([](std::stop_token, const auto& progress) {
    for (uint64_t i = 1; i <= 20; ++i) {
      progress(i * 1000);
      Sleep(5);
    }
  }));
  EXPECT_TRUE(work.Running());
  EXPECT_FALSE(work.Start([](std::stop_token, const auto&) {}));  // one at a time
  ASSERT_TRUE(heard.WaitForEnd());
  EXPECT_FALSE(work.Running());
  EXPECT_FALSE(heard.stopped);
  EXPECT_TRUE(heard.failure.isEmpty());
  EXPECT_EQ(finishedOn, windowThread);
  ASSERT_GE(heard.ticks.size(), 3u);  // some on the way, the last at the end
  EXPECT_TRUE(std::is_sorted(heard.ticks.begin(), heard.ticks.end()));
  EXPECT_EQ(heard.ticks.back(), 20000u);
  // And it can run again.
  ASSERT_TRUE(work.Start([](std::stop_token, const auto& progress) { progress(7); }));
  for (int waited = 0; heard.finishedCount < 2 && waited < 5000; waited += 5) QTest::qWait(5);
  EXPECT_EQ(heard.finishedCount, 2);
  EXPECT_EQ(heard.ticks.back(), 7u);
}

TEST(LongWorkTest, StopEndsTheJobWhichSaysItWasStopped) {
  LongWork work(nullptr, 10);
  Heard heard;
  heard.Listen(work);
  work.Start([](std::stop_token stop, const auto&) {
    while (!stop.stop_requested()) Sleep(1);
  });
  QTest::qWait(30);
  EXPECT_EQ(heard.finishedCount, 0);
  work.Stop();
  ASSERT_TRUE(heard.WaitForEnd());
  EXPECT_TRUE(heard.stopped);
  EXPECT_TRUE(heard.failure.isEmpty());
}

// Nothing thrown reaches the window's event loop: the job's exception, or a
// thread that cannot start, ends the work with a French message.
TEST(LongWorkTest, FailuresEndTheWorkWithAMessage) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    const char* said;
  };
  const Case cases[] = {
      {"exception", [] { throw std::runtime_error("disque plein"); }, "disque plein"},
      {"no memory", [] { throw std::bad_alloc(); }, "mémoire insuffisante"},
      {"anything", [] { throw 42; }, "erreur inconnue"},
  };
  for (const Case& c : cases) {
    LongWork work;
    Heard heard;
    heard.Listen(work);
    work.Start([&](std::stop_token, const auto&) { c.fail(); });
    ASSERT_TRUE(heard.WaitForEnd()) << c.name;
    EXPECT_FALSE(heard.stopped) << c.name;
    EXPECT_TRUE(heard.failure.contains(QString::fromUtf8(c.said))) << c.name;
    EXPECT_TRUE(heard.failure.startsWith(QString::fromUtf8("Le travail en cours"))) << c.name;
  }

  class NoThreads : public LongWork {
   protected:
    std::jthread StartWorker(std::function<void()>) override {
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
  } work;
  Heard heard;
  heard.Listen(work);
  bool ran = false;
  work.Start([&](std::stop_token, const auto&) { ran = true; });
  ASSERT_TRUE(heard.WaitForEnd());
  EXPECT_FALSE(ran);
  EXPECT_FALSE(work.Running());
  EXPECT_FALSE(heard.failure.isEmpty());
}

// A window that goes while its work runs stops it and waits for it; nothing
// is heard of it afterwards.
TEST(LongWorkTest, DestroyedWhileRunningStopsAndWaits) {
  auto stoppedSeen = std::make_shared<std::atomic<bool>>(false);
  Heard heard;
  {
    LongWork work;
    heard.Listen(work);
    work.Start([stoppedSeen](std::stop_token stop, const auto&) {
      while (!stop.stop_requested()) Sleep(1);
      Sleep(20);
      stoppedSeen->store(true);
    });
    QTest::qWait(20);
  }
  EXPECT_TRUE(stoppedSeen->load());
  QTest::qWait(50);
  EXPECT_EQ(heard.finishedCount, 0);
}

}  // namespace
}  // namespace ked
