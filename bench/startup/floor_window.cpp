// The floor for Sorvanta's start-up: the bare window plus the texts that Sorvanta's window
// shows when it opens, each in the same face and pixel size, as plain labels. Whatever
// Sorvanta costs beyond this is its own; the Chinese faces themselves are not.
//
// The texts, faces and sizes are copied from the main window's control table (the narrow
// window: the right-hand panel starts hidden) and its default list choices. Nothing of
// Sorvanta's code is linked.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

namespace {

enum class Face { Song, YaHei };

// The main window's fallback lists, so that the same installed fonts are found.
QStringList Families(Face face) {
    if (face == Face::YaHei) {
        return {QStringLiteral("微软雅黑"),
                QStringLiteral("Microsoft YaHei"),
                QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("Droid Sans Fallback")};
    }
    return {QStringLiteral("宋体"),
            QStringLiteral("SimSun"),
            QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Source Han Serif SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

QFont Font(Face face, int pixels) {
    QFont font;
    font.setFamilies(Families(face));
    font.setStyleHint(face == Face::Song ? QFont::Serif : QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setWeight(QFont::Normal);
    return font;
}

struct Text {
    int left; // logical pixels in the client area
    int top;
    const char16_t* text;
    Face face;
    int pixels;
};

// Pixel sizes: 9 pt is 12 px, 10.5 pt 14, 12 pt 16, 15.75 pt 21, 21.75 pt 29, 36 pt 48.
constexpr Text kTexts[] = {
    {8, 8, u"参数选择", Face::Song, 12},
    {256, 8, u"计算结果", Face::Song, 12},
    // Left panel: captions and units in YaHei, the lists' default choices in Song.
    {32, 32, u"摄像头数量：", Face::YaHei, 14},
    {120, 32, u"8", Face::Song, 12},
    {224, 32, u"个", Face::YaHei, 14},
    {46, 64, u"存储天数：", Face::YaHei, 14},
    {120, 64, u"15", Face::Song, 12},
    {224, 64, u"天", Face::YaHei, 14},
    {18, 96, u"每天录像时间：", Face::YaHei, 14},
    {120, 96, u"24", Face::Song, 12},
    {208, 96, u"小时", Face::YaHei, 14},
    {18, 128, u"视频压缩格式：", Face::YaHei, 14},
    {120, 128, u"H.265", Face::Song, 12},
    {60, 160, u"分辨率：", Face::YaHei, 14},
    {120, 160, u"1080p (1920x1080)", Face::Song, 12},
    {46, 192, u"视频质量：", Face::YaHei, 14},
    {120, 192, u"中", Face::Song, 12},
    {18, 224, u"场景活动频率：", Face::YaHei, 14},
    {120, 224, u"中", Face::Song, 12},
    {46, 256, u"每秒帧数：", Face::YaHei, 14},
    {120, 256, u"12", Face::Song, 12},
    {208, 256, u"FPS", Face::YaHei, 14},
    // Right panel: the result and the two notes.
    {264, 28, u"储存设备预计容量：", Face::YaHei, 16},
    {464, 24, u">>", Face::Song, 21},
    {264, 56, u"4.215", Face::YaHei, 48},
    {452, 88, u"TB", Face::YaHei, 29},
    {264, 128,
     u"用于存储容量时：\r\n1KB (Kilobyte 千字节)=1000B\r\n1MB (Megabyte 兆)=1000KB\r\n"
     u"1GB (Gigabyte 千兆)=1000MB\r\n1TB (Trillionbyte 百万兆)=1000GB\r\n",
     Face::Song, 12},
    {264, 192,
     u"\u3000\u3000Sorvanta所得结果仅供参\r\n考，实际存储容量可能会因为连接的摄像\r\n"
     u"头的实际数量、所需存储的天数、视频格\r\n式、压缩率、摄像头分辨率、每秒帧数、\r\n"
     u"颜色深度、系统容量、元件、硬件、配置\r\n、设置和软件等而出现误差，因依赖此工\r\n"
     u"具造成的任何风险均由使用者本人承担。",
     Face::Song, 12},
    // Bottom line.
    {8, 304, u"All By Wexmor", Face::Song, 12},
    {95, 304, u"[赞助]", Face::Song, 12},
    {380, 304, u"[2026/12/13] 星期日", Face::Song, 12},
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("floor"));
    window.resize(504, 321);
    window.setFont(Font(Face::Song, 12));
    for (const Text& text : kTexts) {
        auto* label = new QLabel(QString::fromUtf16(text.text), &window);
        label->setTextFormat(Qt::PlainText);
        label->setFont(Font(text.face, text.pixels));
        label->move(text.left, text.top);
        label->adjustSize();
    }
    window.show();
    return QApplication::exec();
}
