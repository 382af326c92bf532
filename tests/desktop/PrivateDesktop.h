#pragma once
// A desktop of the test run's own: an Xvfb server on the first free display
// number and a window manager on it (openbox), which gives the focus back to a
// window when its dialog closes and activates windows on request, as a
// director's desktop does. Both stop when this object goes.
#include <sys/types.h>

#include <string>

namespace ked::test {

class PrivateDesktop {
 public:
  PrivateDesktop() = default;
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;
  ~PrivateDesktop();

  // Starts the server and the window manager and waits until both are ready.
  bool Start();
  const std::string& Display() const { return display_; }  // ":N"
  const std::string& Error() const { return error_; }

 private:
  bool StartServer();
  bool StartWindowManager();

  pid_t server_ = -1;
  pid_t windowManager_ = -1;
  std::string display_;
  std::string error_;
};

}  // namespace ked::test
