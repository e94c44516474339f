#pragma once

#include "ui/plan_window/plan_inputs.h"
#include "ui/plan_window/plan_services.h"
#include "ui/plan_window/plan_sheet.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace sorvanta::ui {

// The window "FangAn": the choices of the main window with the bitrate, bandwidth and day
// storage they give and the disk count of every array layout, to copy or export as a PDF.
// Modeless and without an owner. It computes nothing itself: the figures come from the
// model through the inputs it is given.
class PlanWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlanWindow(PlanServices services = PlanServices::FromSystem(),
                        QWidget* parent = nullptr);

    // Shows the plan of these inputs and brings the window to the front.
    void Show(const PlanInputs& inputs);

    // Shows the plan of these inputs without raising the window (after each change in the
    // main window).
    void Update(const PlanInputs& inputs);

    // The texts on screen, as the copy and the PDF take them.
    const PlanSheet& Sheet() const;

    // The suggested PDF path: "Sorvanta方案-yyyyMMdd.pdf" in the documents folder.
    QString SuggestedPdfPath() const;

private:
    void Button_Copy_Click();
    void Button_Pdf_Click();
    void WritePdf(const QString& path);

    PlanServices services_;
    PlanSheet sheet_;
    std::array<QLineEdit*, 8> choices_{};
    QLineEdit* result_ = nullptr;
    QLineEdit* diskSize_ = nullptr;
    QLineEdit* bitrate_ = nullptr;
    QLineEdit* bandwidth_ = nullptr;
    QLineEdit* dayStorage_ = nullptr;
    QTableWidget* layouts_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* pdf_ = nullptr;
};

} // namespace sorvanta::ui
