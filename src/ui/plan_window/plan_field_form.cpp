#include "ui/plan_window/plan_field_form.h"

#include "model/number_text.h"
#include "model/option_lists.h"
#include "report/refusal_text.h"
#include "ui/plan_window/disk_class_box.h"
#include "ui/plan_window/line_text_validator.h"
#include "ui/plan_window/number_validator.h"
#include "ui/plan_window/plan_widgets.h"
#include "ui/plan_window/recorder_model_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

PlanFieldForm::PlanFieldForm(document::PlanDocument& document, PlanServices& services,
                             QObject* parent)
    : QObject(parent), document_(document), services_(services) {}

QWidget* PlanFieldForm::MakeBox(const FieldBoxEntry& entry) {
    const model::PlanField& field = model::GetPlanField(entry.field);
    if (entry.field == model::PlanFieldId::RecorderModel) {
        // A text of the plan, chosen among the price list's kinds.
        recorderModel_ = new RecorderModelBox;
        connect(recorderModel_, &QComboBox::activated, this,
                &PlanFieldForm::Combo_RecorderModel_Click);
        return recorderModel_;
    }
    if (field.kind == model::PlanFieldKind::List) {
        layout_ = new QComboBox;
        layout_->setObjectName(entry.objectName);
        for (const std::string& text : model::GetOptionList(field.list).texts) {
            layout_->addItem(QString::fromStdString(text));
        }
        connect(layout_, &QComboBox::activated, this, &PlanFieldForm::ChooseLayout);
        return layout_;
    }
    if (field.kind == model::PlanFieldKind::Flag) {
        auto* check = new QCheckBox(FieldText(field.name));
        check->setObjectName(entry.objectName);
        check->setToolTip(entry.toolTip);
        flagBoxes_[std::size_t(entry.field)] = check;
        // A click is a step of its own; the box shows the plan's value after it.
        connect(check, &QCheckBox::clicked, this, [this, described = &field](bool on) {
            model::PlanFields fields = document_.Fields();
            described->putFlag(fields, on);
            document_.ChangeFields(fields);
        });
        return check;
    }
    return MakeTextBox(entry, field);
}

QLineEdit* PlanFieldForm::MakeTextBox(const FieldBoxEntry& entry, const model::PlanField& field) {
    QLineEdit* box = InputBox(entry.objectName, entry.placeholder);
    if (!entry.toolTip.isEmpty()) {
        box->setToolTip(entry.toolTip);
    }
    fieldBoxes_[std::size_t(entry.field)] = box;
    if (field.kind == model::PlanFieldKind::Line) {
        auto* validator = new LineTextValidator(field.mostCharacters, box);
        box->setValidator(validator);
        // A paste or key the box cannot hold is refused whole, and the status line says why.
        connect(box, &QLineEdit::inputRejected, this,
                [this, name = FieldText(field.name), validator] {
                    Q_EMIT Refused(validator->RefusalText(name));
                });
    } else {
        WatchNumberBox(box, field);
        if (!field.optional) {
            // An empty box would read as none too; the plan's value shows.
            box->setText(u"0"_s);
        }
    }
    PassEdits(box, field);
    if (entry.field == model::PlanFieldId::Company) {
        // The company is the installer's own: the next new plan starts with it.
        connect(box, &QLineEdit::textEdited, this, [this](const QString& text) {
            if (services_.rememberCompany) {
                services_.rememberCompany(text);
            }
        });
    }
    return box;
}

DiskClassBox* PlanFieldForm::MakeDiskClass() {
    diskClass_ = new DiskClassBox;
    connect(diskClass_, &QComboBox::activated, this, &PlanFieldForm::Combo_DiskClass_Click);
    return diskClass_;
}

QWidget* PlanFieldForm::Box(const FieldBoxEntry& entry) const {
    const auto at = std::size_t(entry.field);
    if (fieldBoxes_[at] != nullptr) {
        return fieldBoxes_[at];
    }
    if (entry.field == model::PlanFieldId::RecorderModel) {
        return recorderModel_;
    }
    return flagBoxes_[at] != nullptr ? static_cast<QWidget*>(flagBoxes_[at]) : layout_;
}

int PlanFieldForm::LayoutCount() const {
    return layout_->count();
}

QString PlanFieldForm::Customer() const {
    return fieldBoxes_[std::size_t(model::PlanFieldId::Customer)]->text();
}

void PlanFieldForm::WatchNumberBox(QLineEdit* box, const model::PlanField& field) {
    const bool whole = field.kind == model::PlanFieldKind::Whole;
    auto* validator = new NumberValidator(field.least, field.most, whole, box);
    box->setValidator(validator);
    box->setProperty("least", field.least);
    box->setProperty("most", field.most);
    box->setProperty("whole", whole);
    // A measure says its unit after the range ("… Mbit/s"); a count does not.
    const QString reason =
        report::RangeText(FieldText(field.name), field.least, field.most, FieldText(field.unit));
    // A key that would take the text out of range is refused, and the status line says why.
    connect(box, &QLineEdit::inputRejected, this, [this, reason] { Q_EMIT Refused(reason); });
    // A text left short of a number in range ("0" in 路数) is not the plan's: the box goes
    // back to the plan's value, and says why.
    connect(validator, &NumberValidator::LeftUnfinished, this, [this, reason] {
        Q_EMIT Refused(reason);
        QMetaObject::invokeMethod(this, &PlanFieldForm::ShowFields, Qt::QueuedConnection);
    });
}

void PlanFieldForm::PassEdits(QLineEdit* box, const model::PlanField& field) {
    // A number on its way ("1." or "0") leaves the plan's as it was.
    connect(
        box, &QLineEdit::textEdited, this, [this, box, described = &field](const QString& text) {
            model::PlanFields fields = document_.Fields();
            if (described->kind == model::PlanFieldKind::Line) {
                described->putText(fields, text.toStdString());
            } else {
                const std::optional<BoxNumber> number = NumberIn(box);
                if (!number) {
                    return;
                }
                described->putNumber(fields, number->empty ? std::nullopt
                                                           : std::optional<double>(number->value));
            }
            document_.ChangeFields(fields, described->id);
        });
}

std::optional<BoxNumber> PlanFieldForm::NumberIn(const QLineEdit* box) const {
    return ReadNumberBox(box->text(), box->property("least").toDouble(),
                         box->property("most").toDouble(), box->property("whole").toBool());
}

void PlanFieldForm::ChooseLayout(int index) {
    if (index < 0 || index >= layout_->count()) {
        return;
    }
    model::PlanFields fields = document_.Fields();
    fields.layoutIndex = index;
    document_.ChangeFields(fields);
}

void PlanFieldForm::Combo_RecorderModel_Click(int index) {
    const std::optional<model::PlanFields> fields =
        recorderModel_->FieldsAt(index, document_.Fields());
    if (fields) {
        document_.ChangeFields(*fields, std::nullopt, u"修改录像机型号"_s);
    }
}

void PlanFieldForm::Combo_DiskClass_Click(int index) {
    const std::optional<model::DiskClass> preset = diskClass_->PresetAt(index);
    if (!preset) {
        // 自定义: the figures stay as they are, to be typed over from the data sheet.
        QLineEdit* first = fieldBoxes_[std::size_t(DiskBoxes().front().field)];
        first->setFocus(Qt::OtherFocusReason);
        first->selectAll();
        return;
    }
    model::PlanFields fields = document_.Fields();
    fields.disk = *preset;
    document_.ChangeFields(fields);
}

void PlanFieldForm::ShowFields() {
    const model::PlanFields& fields = document_.Fields();
    diskClass_->Show(fields.disk);
    recorderModel_->Show(fields);
    for (const model::PlanField& field : model::PlanFieldList()) {
        QLineEdit* box = fieldBoxes_[std::size_t(field.id)];
        if (field.kind == model::PlanFieldKind::List) {
            layout_->setCurrentIndex(int(field.number(fields).value_or(0)));
            continue;
        }
        if (field.kind == model::PlanFieldKind::Flag) {
            if (QCheckBox* check = flagBoxes_[std::size_t(field.id)]) {
                check->setChecked(field.flag(fields));
            }
            continue;
        }
        if (box == nullptr) {
            continue; // the recorder model, shown by its list above
        }
        if (field.kind == model::PlanFieldKind::Line) {
            const std::string& text = field.text(fields);
            if (box->text().toStdString() != text) {
                box->setText(QString::fromStdString(text));
            }
            continue;
        }
        const std::optional<double> value = field.number(fields);
        const std::optional<BoxNumber> typed = NumberIn(box);
        // An empty box of a field that is never none (the spares, the reserve) reads as 0, as
        // the plan reads it; it keeps its text while typed over.
        const bool same =
            field.optional
                ? typed == (value ? BoxNumber{.empty = false, .value = *value} : BoxNumber{})
                : typed && (typed->empty ? 0 : typed->value) == value.value_or(0);
        if (!same) {
            box->setText(value ? QString::fromStdString(model::PlainTextDouble(*value))
                               : QString());
        }
    }
}

} // namespace sorvanta::ui
