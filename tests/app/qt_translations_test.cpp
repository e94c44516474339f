// Qt's own texts that a user meets appear in Simplified Chinese, whatever the system
// language: the text boxes' context menu and the standard dialog buttons.
#include "app/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <memory>

using namespace Qt::StringLiterals;

class QtTranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void textBoxContextMenu();
    void dialogButtons();

private:
    QTranslator translator_;
};

void QtTranslationsTest::initTestCase() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(sorvanta::app::InstallQtTranslations(*qApp, translator_));
}

void QtTranslationsTest::textBoxContextMenu() {
    QLineEdit box(u"1"_s);
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        texts << action->text().section(u'\t', 0, 0); // without the shortcut
    }
    QVERIFY2(texts.contains(u"复制(&C)"_s), qPrintable(texts.join(u" | "_s)));
    QVERIFY2(texts.contains(u"粘贴(&P)"_s), qPrintable(texts.join(u" | "_s)));
}

void QtTranslationsTest::dialogButtons() {
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Ok)->text(), u"确定"_s);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), u"取消"_s);
}

QTEST_MAIN(QtTranslationsTest)
#include "qt_translations_test.moc"
