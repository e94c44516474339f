#include "app/qt_translations.h"
#include "ui/main_window/main_window.h"
#if SORVANTA_WITH_UPDATE_CHECK
#include "update/program_update_check.h"
#endif

#include <QApplication>
#include <QTranslator>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QTranslator qtTexts;
    sorvanta::app::InstallQtTranslations(app, qtTexts);

    sorvanta::ui::MainWindow window;
#if SORVANTA_WITH_UPDATE_CHECK
    sorvanta::update::ProgramUpdateCheck updateCheck;
    window.setUpdateCheck([&updateCheck] { updateCheck.CheckForUpdate(); });
#endif
    window.Form_Load();
    window.show();
    return QApplication::exec();
}
