// The plan's fields as described once: each description reads and puts its own field and no
// other, so that the reader, the writer and the window, which go through it, keep each value
// where it belongs.
#include "model/plan_field.h"

#include <QTest>

using namespace sorvanta;

class PlanFieldTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachFieldPutsItsOwnValue_data() {
        QTest::addColumn<int>("field");
        for (const model::PlanField& field : model::PlanFieldList()) {
            QTest::addRow("%s", field.key.data()) << int(field.id);
        }
    }

    void eachFieldPutsItsOwnValue() {
        QFETCH(int, field);
        const model::PlanField& described = model::GetPlanField(model::PlanFieldId(field));
        QCOMPARE(int(described.id), field);
        const model::PlanFields before;
        model::PlanFields after = before;
        if (described.kind == model::PlanFieldKind::Line) {
            described.putText(after, "华东物流");
            QCOMPARE(described.text(after), std::string("华东物流"));
        } else if (described.kind == model::PlanFieldKind::Flag) {
            described.putFlag(after, !described.flag(before));
            QCOMPARE(described.flag(after), !described.flag(before));
        } else {
            // A value inside the range that no field holds by default.
            const double value = described.kind == model::PlanFieldKind::List ? 3 : described.most;
            described.putNumber(after, value);
            QCOMPARE(described.number(after), std::optional<double>(value));
        }
        for (const model::PlanField& other : model::PlanFieldList()) {
            QVERIFY2(model::SameValue(other, before, after) == (other.id != described.id),
                     other.key.data());
        }
    }

    // A field that may be empty holds none again; one that may not reads an empty box as 0, or
    // where 0 is out of its range as its start-up value.
    void noneIsHeldAsTheFieldSays() {
        for (const model::PlanField& field : model::PlanFieldList()) {
            if (field.kind != model::PlanFieldKind::Whole &&
                field.kind != model::PlanFieldKind::Amount) {
                continue;
            }
            model::PlanFields fields;
            field.putNumber(fields, field.most);
            field.putNumber(fields, std::nullopt);
            // A field 0 is out of range for (a disk's figures) holds its start-up value.
            const std::optional<double> none =
                field.least <= 0 ? std::optional<double>(0) : field.number(model::PlanFields{});
            QCOMPARE(field.number(fields), field.optional ? std::nullopt : none);
        }
    }
};

QTEST_APPLESS_MAIN(PlanFieldTest)
#include "plan_field_test.moc"
