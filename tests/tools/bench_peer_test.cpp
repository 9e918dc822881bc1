// The serial-line benchmark's peer, a pyserial loop shipped beside the benchmark: it must speak the
// board's register writes and wait for each acknowledgement, or the benchmark compares the program
// with a loop that does less than it does.
#include "support/PtyBoard.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

struct PeerRun
{
    bool ok = false;
    QString output;
};

// Runs the peer as the benchmark does, against a board paced from a thread of its own.
PeerRun runPeer(testsupport::PtyBoard& pty, int rows)
{
    pty.paceToLine(115200);
    QProcess peer;
    peer.start(QStringLiteral(TINDRAL_SOURCE_DIR "/bench/pyserial_peer.py"),
               {pty.slavePath(), QString::number(rows)});
    const bool ended = peer.waitForFinished(30000);
    pty.stopPacing();
    PeerRun run;
    run.ok = ended && peer.exitStatus() == QProcess::NormalExit && peer.exitCode() == 0;
    run.output = QString::fromLocal8Bit(peer.readAllStandardOutput() + peer.readAllStandardError());
    return run;
}

TEST(BenchPeer, WritesTheRegisterRowByRowAndGivesItsFigures)
{
    testsupport::PtyBoard pty;
    ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
    const int rows = 20;
    const PeerRun run = runPeer(pty, rows);
    ASSERT_TRUE(run.ok) << run.output.toStdString();

    EXPECT_TRUE(pty.board().rejectedFrames().isEmpty());
    ASSERT_EQ(pty.board().writes().size(), rows);
    for (const auto& write : pty.board().writes())
        EXPECT_EQ(write, (testsupport::SimBoard::RegisterWrite{0x05, 0xA5}));
    // Each frame carries the packet number, counting as the program counts them.
    ASSERT_EQ(pty.board().frames().size(), rows);
    for (int i = 0; i < rows; ++i)
        EXPECT_EQ(quint8(pty.board().frames().at(i).at(1)), quint8((i % 16) << 4)) << i;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("cpu_us_per_tx=([0-9.]+) wall_us_per_tx=([0-9.]+)"))
                    .match(run.output)
                    .hasMatch())
        << run.output.toStdString();
}

TEST(BenchPeer, AWrongAcknowledgementEndsItWithoutFigures)
{
    testsupport::PtyBoard pty;
    ASSERT_TRUE(pty.isValid()) << pty.errorString().toStdString();
    pty.board().injectOnce(testsupport::SimBoard::Fault{});
    pty.board().injectOnce(testsupport::SimBoard::Fault::wrongByte(0x00));
    const PeerRun run = runPeer(pty, 5);
    EXPECT_FALSE(run.ok);
    EXPECT_EQ(pty.board().writes().size(), 2);
    EXPECT_FALSE(run.output.contains(QStringLiteral("wall_us_per_tx"))) << run.output.toStdString();
}

} // namespace
