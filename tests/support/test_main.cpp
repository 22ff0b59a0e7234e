#include <QApplication>

#include <gtest/gtest.h>

// Every test program starts a QApplication first: the windows, QPixmap and the cursor loader need
// it, and the logic tests do not mind it. Tests run on Qt's offscreen platform (set by CTest).
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
