/*
 * Starts the built program with various arguments and compares its exit status and output with
 * what is expected. Each case runs in a process of its own with a minimal environment.
 */
#include <QProcess>

#include "platform/files.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

TEST(CommandLine, WhatCannotStartSaysSoInOneLine) {
    const QTemporaryDir folder;
    // The object breaks off after its key, so the file can be read but not parsed.
    Files::WriteAtomically(folder.filePath("bad.json"), "{\"environment\": ");
    const struct {
        QStringList arguments;
        int status;
        const char* output;
    } cases[] = {
        {{"--version"}, 0, "corvane [0-9.]+\n"},
        {{"--help"}, 0, ".*--config.*--data-dir.*--developer.*--scene.*LocalTest.*InGameTest.*DebugBillingTest.*"},
        {{"--scene", "LocalTest"}, 1, "corvane: --scene needs --developer\n"},
        {{"--developer", "--scene", "Lobby"}, 1, "corvane: --scene takes one of [^\n]*\n"},
        {{"--config", folder.filePath("none.json")}, 1, "corvane: cannot read the settings file [^\n]*none.json\n"},
        {{"--config", folder.filePath("bad.json")}, 1, "corvane: [^\n]*bad.json is not a JSON object\n"},
        {{"--data-dir", folder.path()}, 1, "corvane: cannot open a display\n"},
    };
    for (const auto& test : cases) {
        // Starts out empty and replaces the inherited environment. No display variable gets
        // through, which is what the last case relies on.
        QProcessEnvironment withoutDisplay;
        withoutDisplay.insert("HOME", folder.path());
        withoutDisplay.insert("LC_ALL", "C.UTF-8");
        withoutDisplay.insert("ASAN_OPTIONS", "detect_leaks=0");
        QProcess program;
        program.setProcessEnvironment(withoutDisplay);
        // Errors and normal output arrive as one text, so a pattern covers both.
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationDirPath() + "/corvane", test.arguments);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), test.status);
        // The pattern has to match the whole output, so a second line would fail the one-line
        // cases.
        EXPECT_THAT(program.readAll().toStdString(), testing::MatchesRegex(test.output));
    }
}

}  // namespace
}  // namespace Corvane
