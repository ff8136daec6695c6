// The title taken from the executable's path.
#include "runtime/application_title.h"

#include <gtest/gtest.h>

TEST(ApplicationTitleFromPath, FileNameCutAtFirstDotWithLowerCaseAfterFirstLetter) {
  EXPECT_EQ(ApplicationTitleFromPath("/usr/local/bin/Project1"), "Project1");
  EXPECT_EQ(ApplicationTitleFromPath("Project1"), "Project1");
  // The directory is dropped before the dot is sought, so x.y in the path cuts nothing.
  // PROJECT1.bin.old is then cut to PROJECT1, and lower case after its first letter gives
  // Project1.
  EXPECT_EQ(ApplicationTitleFromPath("/opt/x.y/PROJECT1.bin.old"), "Project1");
  EXPECT_EQ(ApplicationTitleFromPath("/tmp/project1"), "project1");
  EXPECT_EQ(ApplicationTitleFromPath("/tmp/.hidden"), "");
  EXPECT_EQ(ApplicationTitleFromPath("C:\\Program Files\\Project1\\PROJECT1.EXE"), "Project1");
  EXPECT_EQ(ApplicationTitleFromPath("Z:\\work\\build.dir\\Project1.exe"), "Project1");
}
