/*
 * Runs the real program against the sandbox until it shows the lobby, then inspects its log and
 * its memory map.
 */
#include "support/real_program.h"

#include <QRegularExpression>

#include "foundation/convert.h"
#include "support/client_test.h"

namespace Corvane {
namespace {

TEST(TheProgram, ReachesTheLobbyWithACleanLogAndNoWebEngine) {
    RealProgram program;
    program.Start("Ada");
    program.WaitForLog("Showing Lobby");

    const QString& log = program.Log();
    const Json reply = program.sandbox.Ask({{"cmd", "requests"}});
    // Each pair gives a position in the recorded requests and the secret it carries: passtoken in
    // the first request, otp in the second.
    for (const auto& [request, secret] : {std::pair(0, "passtoken"), {1, "otp"}}) {
        const Json& value = reply.at("requests").at(request).at("data").at(secret);
        EXPECT_FALSE(log.contains(CommonUtil::ConvertTo<QString>(value))) << secret;
    }
    // Our errors and failures, and what QML complains of.
    EXPECT_EQ(log.split('\n').filter(QRegularExpression("^[EX] |qrc:")).join('\n'), "");
    // Finding Qt Quick proves that the map lists loaded libraries, so the absence of WebEngine
    // below means something.
    EXPECT_TRUE(program.MemoryMap().contains("libQt6Quick"));
    EXPECT_FALSE(program.MemoryMap().contains("WebEngine"));
}

}  // namespace
}  // namespace Corvane
