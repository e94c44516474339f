// The plan's PDF, read back with poppler-utils: its text in the order it is drawn (a table
// row by row, each cell whole unless its row runs over pages), its pages and its fonts.
#include "exports/plan_pdf.h"
#include "plan_report_fixture.h"
#include "poppler.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sched.h>
#include <sys/mount.h>

Q_DECLARE_METATYPE(sorvanta::report::PlanReport)

using namespace sorvanta::exports;
using sorvanta::report::PlanFigure;
using sorvanta::report::PlanReport;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

// The text of each page, in the order it is drawn, blanks and line breaks taken out.
bool PageTexts(const QString& path, QStringList* pages) {
    QString text;
    if (!RunPoppler(u"pdftotext"_s, {u"-raw"_s, u"-enc"_s, u"UTF-8"_s, path, u"-"_s}, &text)) {
        return false;
    }
    pages->clear();
    for (const QString& page : text.split(u'\f')) {
        pages->append(Squeezed(page));
    }
    if (pages->size() > 1 && pages->last().isEmpty()) {
        pages->removeLast();
    }
    return true;
}

int PageCount(const QString& pdfinfo) {
    const QRegularExpressionMatch match =
        QRegularExpression(u"Pages:\\s+(\\d+)\\n"_s).match(pdfinfo);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The pixels of the first page, drawn at 100 dpi into `picture`, that are red as the short
// days are; -1 where the page could not be drawn.
int RedOnFirstPage(const QString& path, const QString& picture) {
    QString output;
    const QString stem = picture.chopped(4); // pdftoppm adds ".png"
    if (!RunPoppler(u"pdftoppm"_s, {u"-png"_s, u"-r"_s, u"100"_s, u"-singlefile"_s, path, stem},
                    &output)) {
        return -1;
    }
    const QImage page(picture);
    if (page.isNull()) {
        return -1;
    }
    int red = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor colour = page.pixelColor(x, y);
            red += colour.red() - std::max(colour.green(), colour.blue()) > 60 ? 1 : 0;
        }
    }
    return red;
}

QString Joined(const QStringList& cells) {
    return Squeezed(cells.join(QString()));
}

// The figures as the PDF sets them: the label, then the figure and its unit.
QStringList FigureTexts(const QList<PlanFigure>& figures) {
    QStringList texts;
    for (const PlanFigure& figure : figures) {
        texts << Squeezed(figure.label + figure.value + figure.unit);
    }
    return texts;
}

// The text with raised digits as plain ones: the PDF may set a raised digit as its face's plain
// digit, raised, which reads back plain.
QString Plain(QString text) {
    const QString raised = u"⁰¹²³⁴⁵⁶⁷⁸⁹"_s;
    for (QChar& c : text) {
        const qsizetype digit = raised.indexOf(c);
        if (digit >= 0) {
            c = QChar(char16_t(u'0' + digit));
        }
    }
    return text;
}

PlanReport LongNamesPlan() {
    PlanReport document = ThreeGroupPlan();
    document.header[0].value = u"华东建设集团有限公司"_s.repeated(10);
    document.groups.rows[1].cells[document.groups.ColumnOf(u"名称")] =
        sorvanta::report::Cell::Text(u"地下停车场出入口及坡道"_s.repeated(3) + u"ABCDEFG"_s);
    return document;
}

} // namespace

class PlanPdfTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        QVERIFY(folder_->isValid());
    }

    // The customer signs for the layout chosen: the others are in an appendix after the
    // signatures only where the plan asks for one. The installer's notes come last before the
    // signatures, and there is no such part without them.
    void customerSeesTheChosenLayout_data() {
        QTest::addColumn<bool>("appendix");
        QTest::addColumn<QString>("note");
        QTest::addRow("chosen layout alone") << false << u"质保三年。"_s;
        QTest::addRow("with the comparison appended") << true << u"质保三年。"_s;
        QTest::addRow("no notes of the installer's") << false << QString();
    }

    void customerSeesTheChosenLayout() {
        QFETCH(bool, appendix);
        QFETCH(QString, note);
        PlanReport document = ThreeGroupPlan();
        document.comparisonAppendix = appendix;
        document.installerNote = note;
        document.adviceRule = u"推荐规则：采购硬盘最少者。"_s;
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        const QString text = pages.join(QString());

        const auto layouts = Shown(document.layouts);
        const qsizetype signatures = text.indexOf(u"签字确认"_s);
        QVERIFY(signatures > 0);
        const qsizetype chosen = text.indexOf(Joined(layouts.rows.at(layouts.markedRow)));
        QVERIFY2(chosen >= 0 && chosen < signatures, qPrintable(text));
        for (qsizetype row = 0; row < layouts.rows.size(); ++row) {
            if (row == layouts.markedRow) {
                continue;
            }
            const qsizetype at = text.indexOf(Joined(layouts.rows.at(row)));
            QVERIFY2(appendix ? at > signatures : at < 0, qPrintable(layouts.rows.at(row).first()));
        }
        QCOMPARE(text.contains(u"附：阵列比较"_s), appendix);
        QCOMPARE(text.contains(Squeezed(document.adviceRule)), appendix);

        const qsizetype basis = text.indexOf(u"计算依据"_s);
        QVERIFY(basis > chosen && basis < signatures);
        const qsizetype notes = text.indexOf(u"说明"_s + Squeezed(note), basis);
        QCOMPARE(notes > basis && notes < signatures, !note.isEmpty());
        QVERIFY(!text.contains(u"使用者本人"_s));
    }

    void holdsThePlan_data() {
        QTest::addColumn<PlanReport>("document");
        QTest::addColumn<int>("mostPages");
        // Three groups with their totals, layouts, notes and the signatures: two pages.
        QTest::addRow("three groups") << ThreeGroupPlan() << 2;
        QTest::addRow("long names wrap") << LongNamesPlan() << 4;
    }

    void holdsThePlan() {
        QFETCH(PlanReport, document);
        QFETCH(int, mostPages);
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));

        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        QVERIFY2(pages.size() <= mostPages, qPrintable(QString::number(pages.size())));
        const QString text = pages.join(QString());
        QStringList expected{document.title};
        for (const PlanFigure& field : document.header) {
            expected << Squeezed(field.label + u'：' + field.value);
        }
        expected << Joined(Shown(document.groups).headings);
        for (const QStringList& row : Shown(document.groups).rows) {
            expected << Joined(row);
        }
        expected << FigureTexts(document.totals);
        const auto layouts = Shown(document.layouts);
        expected << Joined(layouts.rows.at(layouts.markedRow));
        expected << Squeezed(document.recorder.join(QString()));
        expected << Squeezed(document.assumptions.join(QString()));
        expected << u"第%1页/共%1页"_s.arg(pages.size());
        // Where the maker, the checker and the customer sign, each with a date.
        expected << u"签字确认"_s << u"编制"_s << u"审核"_s << u"客户确认"_s << u"签名："_s
                 << u"日期："_s;
        for (const QString& part : expected) {
            QVERIFY2(text.contains(part), qPrintable(part + u"\nnot in\n"_s + text));
        }

        QString info;
        QVERIFY(RunPoppler(u"pdfinfo"_s, {path}, &info));
        QCOMPARE(PageCount(info), pages.size());
        QVERIFY2(info.contains(QRegularExpression(
                     u"Page size:\\s+84[12](\\.\\d+)? x 595(\\.\\d+)? pts \\(A4\\)"_s)),
                 qPrintable(info));
        QString fonts;
        QVERIFY(RunPoppler(u"pdffonts"_s, {path}, &fonts));
        QVERIFY2(AllFontsEmbedded(fonts), qPrintable(fonts));
    }

    // The layouts compared in the appendix mark the chosen one.
    void marksTheChosenLayout() {
        PlanReport document = ThreeGroupPlan();
        document.comparisonAppendix = true;
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        const QString text = pages.join(QString());
        const QStringList& chosen = Shown(document.layouts).rows.at(document.layouts.markedRow);
        QVERIFY2(text.contains(Joined(chosen) + u"√"_s), qPrintable(text));
        QCOMPARE(text.count(u"√"_s), 1);
    }

    // A group's place stands beside its name in the groups' table.
    void placeFollowsTheName() {
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, PlacedPlan(), &error), qPrintable(error));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        const QString text = pages.join(QString());
        for (const QString& part : {u"名称位置数量"_s, u"半球A栋机房"_s, u"道闸门卫室"_s}) {
            QVERIFY2(text.contains(part), qPrintable(part + u"\nnot in\n"_s + text));
        }
    }

    // Raised digits, the powers of ten of the basis among them, are set in the face of the text
    // around them, so that the file holds one face: the PDF writer would list a second in an
    // order that changes from run to run. They read back as the digits they are.
    void raisedDigitsInTheTextsFace_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("text");
        QTest::addRow("the powers of ten of the basis")
            << u"basis"_s
            << u"容量均按十进制计算（1 GB = 10⁹ 字节，1 TB = 10¹² 字节，1 Mbit = 10⁶ 位）。"_s;
        QTest::addRow("every raised digit in the notes")
            << u"note"_s << u"机柜温度不超过35⁰，编号⁰¹²³⁴⁵⁶⁷⁸⁹。"_s;
        QTest::addRow("a group's name in the table") << u"group"_s << u"机房⁵⁶⁷⁸"_s;
    }

    void raisedDigitsInTheTextsFace() {
        QFETCH(QString, where);
        QFETCH(QString, text);
        PlanReport document = ThreeGroupPlan();
        if (where == u"basis"_s) {
            document.assumptions[0] = text;
        } else if (where == u"note"_s) {
            document.installerNote = text;
        } else {
            document.groups.rows[1].cells[document.groups.ColumnOf(u"名称")] =
                sorvanta::report::Cell::Text(text);
        }
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));

        QString fonts;
        QVERIFY(RunPoppler(u"pdffonts"_s, {path}, &fonts));
        const QStringList faces = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY2(faces.size() == 1, qPrintable(fonts));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        QVERIFY2(Plain(pages.join(QString())).contains(Plain(Squeezed(text))),
                 qPrintable(text + u"\nnot in\n"_s + pages.join(QString())));
    }

    // A thousand groups run over many pages: each row once and in order, the heading row at
    // the top of every page the table reaches, each page numbered of all.
    void manyGroupsRunOverPages() {
        PlanReport document = ManyGroupPlan(1000);
        document.company = u"安防工程公司"_s;
        document.customer = u"华东建设"_s;
        document.planNumber = u"SV-118"_s;
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));

        QString info;
        QVERIFY(RunPoppler(u"pdfinfo"_s, {path}, &info));
        const int count = PageCount(info);
        QVERIFY2(count > 1, qPrintable(info));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        QCOMPARE(pages.size(), count);

        const QString headings = Joined(Shown(document.groups).headings);
        qsizetype tableEnds = -1; // the page of the total row
        for (int page = 0; page < count; ++page) {
            const QString number = u"第%1页/共%2页"_s.arg(page + 1).arg(count);
            // In the head of every page, with whose plan it is.
            QVERIFY2(pages[page].startsWith(u"安防工程公司华东建设方案编号SV-118"_s),
                     qPrintable(pages[page].left(80)));
            QVERIFY2(pages[page].contains(number), qPrintable(number));
            if (tableEnds < 0) {
                QVERIFY2(pages[page].contains(headings), qPrintable(pages[page]));
                if (pages[page].contains(Joined(Shown(document.groups).rows.last()))) {
                    tableEnds = page;
                }
            }
        }
        QVERIFY(tableEnds > 0);

        const QString text = pages.join(QString());
        qsizetype at = 0;
        for (const QStringList& row : Shown(document.groups).rows) {
            const qsizetype found = text.indexOf(Joined(row), at);
            QVERIFY2(found >= at, qPrintable(row.first()));
            at = found + 1;
        }
        QVERIFY(pages.last().contains(u"签字确认"_s));
    }

    // A recorder holding hundreds of groups has a 分配 cell taller than a page: the row runs
    // on over the pages it takes, under the table's heading row on each, and lists every
    // group once, in order.
    void tallRowRunsOverPages_data() {
        QTest::addColumn<PlanReport>("document");
        QTest::addColumn<int>("leastPages"); // that the row spans
        QTest::addRow("250 groups") << OneRecorderPlan(250, u"EastGateDome"_s) << 2;
        // A share a line, beside the columns of what a failed disk costs.
        QTest::addRow("three pages and more") << OneRecorderPlan(250, u"NorthCorridorDome"_s) << 3;
    }

    void tallRowRunsOverPages() {
        QFETCH(PlanReport, document);
        QFETCH(int, leastPages);
        QCOMPARE(Shown(document.recorders).rows.size(), 1);
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));

        // Each group as the cell lists it, "EastGateDome0007×8", and the page it is found on.
        const QStringList shares = Shown(document.recorders)
                                       .rows.first()
                                       .at(Shown(document.recorders).headings.indexOf(u"分配"_s))
                                       .split(u'，');
        QCOMPARE(shares.size(), Shown(document.groups).rows.size() - 1);
        const QString text = pages.join(QString());
        QList<qsizetype> pageStarts;
        qsizetype length = 0;
        for (const QString& page : pages) {
            pageStarts << length;
            length += page.size();
        }
        const auto pageOf = [&](qsizetype at) {
            return int(std::upper_bound(pageStarts.begin(), pageStarts.end(), at) -
                       pageStarts.begin()) -
                   1;
        };
        qsizetype at = 0;
        int firstPage = -1;
        int lastPage = -1;
        for (qsizetype i = 0; i < shares.size(); ++i) {
            // Each but the last with the comma after it, so that "×1" is not read in "×12".
            const QString share = shares[i] + (i + 1 < shares.size() ? u"，"_s : QString());
            const qsizetype found = text.indexOf(share, at);
            QVERIFY2(found >= at, qPrintable(share + u" missing or out of order"_s));
            // The name with its "×" once: no line set twice where the row was broken. The
            // groups' table holds the name too, but without the "×".
            QCOMPARE(text.count(shares[i].section(u'×', 0, 0) + u'×'), 1);
            if (firstPage < 0) {
                firstPage = pageOf(found);
            }
            lastPage = pageOf(found);
            at = found + share.size();
        }
        QVERIFY2(lastPage - firstPage + 1 >= leastPages,
                 qPrintable(u"pages %1 to %2"_s.arg(firstPage + 1).arg(lastPage + 1)));
        const QString headings = Joined(Shown(document.recorders).headings);
        for (int page = firstPage; page <= lastPage; ++page) {
            QVERIFY2(pages[page].contains(headings), qPrintable(pages[page].left(200)));
        }
        // What follows the table is all there after it.
        QVERIFY(text.indexOf(u"签字确认"_s, at) > at);
        QVERIFY(pages.last().contains(u"签字确认"_s));
    }

    // The logo comes from the settings, where an older version may have kept a picture cut
    // short or far too large: only one the picture reader takes is drawn, on every page.
    void headDrawsOnlyATakenLogo_data() {
        QTest::addColumn<QByteArray>("logo");
        QTest::addColumn<bool>("drawn");
        // Detail in every row, so that half of the file is half of the picture's data.
        QImage picture(120, 40, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x ^ y) % 256));
            }
        }
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "JPEG"));
        QTest::addRow("JPEG") << jpeg << true;
        QTest::addRow("JPEG cut short") << jpeg.first(jpeg.size() / 2) << false;
        QTest::addRow("none") << QByteArray() << false;
    }

    void headDrawsOnlyATakenLogo() {
        QFETCH(QByteArray, logo);
        QFETCH(bool, drawn);
        PlanReport document = ThreeGroupPlan();
        document.logo = logo;
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        QString info;
        QVERIFY(RunPoppler(u"pdfinfo"_s, {path}, &info));
        QString images;
        QVERIFY(RunPoppler(u"pdfimages"_s, {u"-list"_s, path}, &images));
        // A line per image drawn, under two heading lines.
        QCOMPARE(images.trimmed().split(u'\n').size() - 2, drawn ? PageCount(info) : 0);
    }

    // A logo of any shape keeps to its corner of the head: whose plan it is, the company, the
    // customer and the site, stays on every page beside it.
    void logoLeavesTheHeadsText_data() {
        QTest::addColumn<QSize>("pixels");
        QTest::addRow("4000 x 1") << QSize(4000, 1);
        QTest::addRow("4000 x 40") << QSize(4000, 40);
        QTest::addRow("1 x 4000") << QSize(1, 4000);
        QTest::addRow("120 x 40") << QSize(120, 40);
    }

    void logoLeavesTheHeadsText() {
        QFETCH(QSize, pixels);
        QImage picture(pixels, QImage::Format_RGB32);
        picture.fill(qRgb(0x1F, 0x38, 0x64));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(picture.save(&buffer, "PNG"));
        PlanReport document = ManyGroupPlan(100);
        document.logo = png;
        document.company = u"安防工程公司"_s;
        document.customer = u"华东建设"_s;
        document.site = u"滨江花园"_s;
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        QString images;
        QVERIFY(RunPoppler(u"pdfimages"_s, {u"-list"_s, path}, &images));
        QVERIFY2(images.trimmed().split(u'\n').size() > 2, qPrintable(images)); // it is drawn
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        QVERIFY(pages.size() > 1);
        for (const QString& page : pages) {
            QVERIFY2(page.startsWith(u"安防工程公司华东建设滨江花园"_s), qPrintable(page.left(80)));
        }
    }

    // Three places on hardware that keeps the gate's cameras 69 days of 90: the shortage in
    // red words above the order list, the recorders' rows by place with their quotas, the
    // short days in red.
    void placesAndShortageOnThePage() {
        const PlanReport document = ThreePlacesPlan();
        QVERIFY(!document.shortage.isEmpty());
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        QStringList pages;
        QVERIFY(PageTexts(path, &pages));
        const QString text = pages.join(QString());
        const qsizetype shortage = text.indexOf(Squeezed(document.shortage));
        const qsizetype order = text.indexOf(Squeezed(u"A栋：录像机 3 台，硬盘 21 块"_s));
        QVERIFY2(shortage >= 0, qPrintable(text.left(400)));
        QVERIFY(order > shortage);
        QVERIFY(!text.contains(u"足额配置"_s));
        for (const QStringList& row : Shown(document.recorders).rows) {
            QVERIFY2(text.contains(Joined(row)), qPrintable(row.join(u" | "_s)));
        }
        QVERIFY(text.contains(Squeezed(u"按通道设置录像配额(GiB/路)：B栋半球 2134，门卫 1105"_s)));

        // Red on the first page: the shortage and the short days; nothing else there is.
        const QString picture = QDir(folder_->path()).filePath(u"page.png"_s);
        const int red = RedOnFirstPage(path, picture);
        QVERIFY2(red > 40, qPrintable(QString::number(red)));
    }

    // A short group's days in the recorders' table are red, as the window shows them; the
    // same table without the mark has none.
    void shortDaysInRed_data() {
        QTest::addColumn<bool>("short_");
        QTest::addRow("short") << true;
        QTest::addRow("kept") << false;
    }

    void shortDaysInRed() {
        QFETCH(bool, short_);
        PlanReport document = ThreePlacesPlan();
        document.shortage.clear();
        for (sorvanta::report::Row& row : document.recorders.rows) {
            for (sorvanta::report::Cell& cell : row.cells) {
                cell.isShort = cell.isShort && short_;
            }
        }
        for (sorvanta::report::Row& row : document.groups.rows) {
            for (sorvanta::report::Cell& cell : row.cells) {
                cell.isShort = false;
            }
        }
        const QString path = QDir(folder_->path()).filePath(u"方案.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, document, &error), qPrintable(error));
        const int red = RedOnFirstPage(path, QDir(folder_->path()).filePath(u"days.png"_s));
        QVERIFY(red >= 0);
        QCOMPARE(red > 10, short_);
    }

    void unwritablePathLeavesNothing() {
        // A path below a plain file can be written by no one, not even the superuser.
        const QDir folder(folder_->path());
        QFile blocker(folder.filePath(u"blocker"_s));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        QString error;
        QVERIFY(!WritePlanPdf(folder.filePath(u"blocker/方案.pdf"_s), ThreeGroupPlan(), &error));
        QVERIFY2(error.startsWith(u"路径中的“"_s + QDir::toNativeSeparators(blocker.fileName())),
                 qPrintable(error));
        QCOMPARE(folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{u"blocker"_s});
    }

    // On a full disk the PDF is refused with a reason, and the older file stays as it was.
    void fullDiskKeepsTheOldFile() {
        // A tmpfs of 64 KiB in a mount namespace of the test's own, which goes with it.
        const QString small = QDir(folder_->path()).filePath(u"small"_s);
        QVERIFY(QDir().mkpath(small));
        if (::unshare(CLONE_NEWNS) != 0 ||
            ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", QFile::encodeName(small).constData(), "tmpfs", 0, "size=64k") != 0) {
            QSKIP("mounting a small tmpfs needs the superuser");
        }
        const QString path = QDir(small).filePath(u"plan.pdf"_s);
        QString error;
        QVERIFY2(WritePlanPdf(path, ThreeGroupPlan(), &error), qPrintable(error));
        QFile older(path);
        QVERIFY(older.open(QIODevice::ReadOnly));
        const QByteArray before = older.readAll();
        older.close();

        // A thousand groups take some 250 KiB.
        QVERIFY(!WritePlanPdf(path, ManyGroupPlan(1000), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(older.open(QIODevice::ReadOnly));
        QCOMPARE(older.readAll(), before);
        QCOMPARE(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList{u"plan.pdf"_s});
        ::umount2(QFile::encodeName(small).constData(), MNT_DETACH);
    }

private:
    std::unique_ptr<QTemporaryDir> folder_;
};

QTEST_MAIN(PlanPdfTest)
#include "plan_pdf_test.moc"
