// Makes the demo pack's user-bar pictures (launcher\user_bar_1\*.jpg): colour bands with a caption,
// drawn here, so no artwork of any other program enters the pack. The pictures are kept in
// pack/launcher/user_bar_1/; to make them again:
//   c++ -std=c++20 -fPIC make_user_bar.cpp $(pkg-config --cflags --libs Qt6Gui) -o make_user_bar
//   QT_QPA_PLATFORM=offscreen ./make_user_bar ../pack/launcher/user_bar_1
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    struct Picture
    {
        const char* file;
        QColor from;
        QColor to;
        const char* caption;
    };
    const Picture pictures[] = {
        {"bar_01.jpg", QColor(20, 40, 120), QColor(90, 160, 230), "Quorvid demo pack"},
        {"bar_02.jpg", QColor(120, 30, 20), QColor(240, 170, 60), "Pick a game, press Play"},
        {"bar_03.jpg", QColor(20, 90, 40), QColor(150, 220, 120), "Your screenshots go to capture"},
        {"bar_04.jpg", QColor(70, 20, 100), QColor(200, 120, 220), "A new picture every 2.5 s"},
    };
    for (const Picture& p : pictures)
    {
        QImage image(377, 40, QImage::Format_RGB32);
        QPainter painter(&image);
        QLinearGradient gradient(0, 0, image.width(), 0);
        gradient.setColorAt(0, p.from);
        gradient.setColorAt(1, p.to);
        painter.fillRect(image.rect(), gradient);
        for (int x = -40; x < image.width(); x += 24)
            painter.fillRect(QRect(x, 0, 8, image.height()), QColor(255, 255, 255, 24));
        QFont font = painter.font();
        font.setPixelSize(18);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(0, 0, 0, 120));
        painter.drawText(image.rect().translated(1, 1), Qt::AlignCenter, p.caption);
        painter.setPen(Qt::white);
        painter.drawText(image.rect(), Qt::AlignCenter, p.caption);
        painter.end();
        if (!image.save(folder + "/" + p.file, "JPG", 85))
            return 1;
    }
    return 0;
}
