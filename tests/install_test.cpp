// cmake --install puts the game, its desktop entry, its icon and its manual
// page where a desktop finds them, and they name one another rightly.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/harness.h"

namespace {

// Reads the file in one gulp. A file that cannot be opened gives an empty string instead of an
// error, so a missing piece shows up in the test as a failed search.
std::string text_of(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(Install, PutsEveryPieceInPlace)
{
    ScratchDir prefix;
    ASSERT_EQ(run_program({"cmake", "--install", BUILD_DIR, "--prefix", prefix.path()}, "", true), 0);
    struct stat st;
    ASSERT_EQ(stat(prefix.file("bin/tenace").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR) << "the game can be run";
    const std::string entry = text_of(prefix.file("share/applications/tenace.desktop"));
    EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos);
    // The line break on either side makes the match cover a whole line: TryExec=tenace or
    // Exec=tenace with arguments would not pass.
    EXPECT_NE(entry.find("\nExec=tenace\n"), std::string::npos);
    EXPECT_NE(entry.find("\nIcon=tenace\n"), std::string::npos);
    EXPECT_NE(entry.find("Categories=Game;CardGame;"), std::string::npos);
    const std::string icon = text_of(prefix.file("share/icons/hicolor/72x72/apps/tenace.png"));
    // Asserted first because substr(1, 3) throws on an empty string. A PNG file has one non-letter
    // byte before the letters PNG.
    ASSERT_GT(icon.size(), 8u);
    EXPECT_EQ(icon.substr(1, 3), "PNG");
    const std::string page = text_of(prefix.file("share/man/man6/tenace.6"));
    // With start position 0, rfind can match at the very beginning or not at all, so this is a
    // prefix test.
    EXPECT_EQ(page.rfind(".TH TENACE 6", 0), 0u);
    for (const char* key : {"F7", "vdm.cfg", "tenace.pbn", "Control-P", "DISPLAY"})
        EXPECT_NE(page.find(key), std::string::npos) << key;
}

}  // namespace
