#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    // Offscreen, a second screen at a device pixel ratio of 2 beside the first, for the tests of
    // how the kit looks there (LookEnvironment.h).
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && !qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS")) {
        qputenv("QT_QPA_PLATFORM",
                "offscreen:configfile=" TINDRAL_SOURCE_DIR "/tests/support/TestScreens.json");
        qputenv("QT_SCREEN_SCALE_FACTORS", "1;2");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
