// A library that sync opens when first needed, found missing or older than the one built against:
// the fault names the library, in the student's language.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "i18n/catalogue.h"
#include "sync/shared_library.h"
#include "sync/sync_error.h"

namespace orvane {
namespace {

using ::testing::HasSubstr;

TEST(SharedLibraryTest, ALibraryThatCannotBeUsedIsNamedInTheFault) {
  const struct {
    const char* soname;
    const char* function;
  } cases[] = {
      {"libnot-installed-anywhere.so.0", "anything"},  // missing
      {"libcurl.so.4", "curl_from_a_later_version"},   // too old
  };
  for (const auto& [soname, function] : cases) {
    try {
      SharedLibrary(soname).function<void()>(function);
      ADD_FAILURE() << soname << " gave " << function;
    } catch (const SyncError& fault) {
      EXPECT_EQ(fault.problem(), SyncProblem::libraryMissing) << soname;
      EXPECT_THAT(fault.what(), HasSubstr(soname));
      const std::string spanish = syncErrorText(fault.problem(), fault.detail(), Catalogue("es"));
      EXPECT_THAT(spanish, HasSubstr("biblioteca del sistema " + std::string(soname)));
    }
  }
}

}  // namespace
}  // namespace orvane
