#include "app/qt_translations.h"
#include "ui/main_window/main_window.h"

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTranslator qtTexts;
    sorvanta::app::InstallQtTranslations(app, qtTexts);

    sorvanta::ui::MainWindow window;
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
