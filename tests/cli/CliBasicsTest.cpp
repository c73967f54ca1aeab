#include "support/CliRunner.h"

#include <gtest/gtest.h>

TEST(CliBasics, HelpUsageAndUnknownCommands) {
    CliResult help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.contains("usage: drelo-cli COMMAND"));

    CliResult none = RunCli({});
    EXPECT_EQ(none.exitCode, 2);

    CliResult unknown = RunCli({"frobnicate"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("unknown command"));
}
