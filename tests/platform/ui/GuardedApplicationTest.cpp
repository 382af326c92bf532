// An exception out of a handler is told and stops there.
#include "platform/ui/GuardedApplication.h"

#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <system_error>

namespace ked {
namespace {

// DeliverGuarded returns the handler's result. When the handler throws, it returns false and
// passes a French message to the second callback, with one wording for bad_alloc, one for
// system_error and one for anything else, even a thrown int.
TEST(GuardedApplication, AnExceptionIsToldInFrenchAndGoesNoFurther) {
  struct Case {
    const char* what;
    std::function<bool()> deliver;
    bool result;
    std::string told;
  };
  const Case cases[] = {
      {"delivered", [] { return true; }, true, ""},
      {"memory", []() -> bool { throw std::bad_alloc(); }, false,
       "L'opération a été interrompue : mémoire insuffisante."},
      {"a thread refused",
       []() -> bool { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again), "thread"); },
       false, "L'opération a été interrompue : le système a refusé une ressource ("},
      {"anything else", []() -> bool { throw 42; }, false,
       "L'opération a été interrompue : erreur interne."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string told;
    EXPECT_EQ(DeliverGuarded(c.deliver, [&](const std::string& m) { told = m; }), c.result);
    // Only the start is compared, because the system_error wording goes on after the parenthesis.
    EXPECT_EQ(told.substr(0, c.told.size()), c.told);
    // A handler that returns normally tells nothing.
    if (c.told.empty()) EXPECT_TRUE(told.empty());
  }
}

}  // namespace
}  // namespace ked
