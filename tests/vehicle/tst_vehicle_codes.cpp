// The texts of the vehicle records' codes and speeds, as every view shows them.
#include "vehicle/vehicle_codes.h"
#include "vehicle/vehicle_form.h"
#include "test_main.h"

#include <QtTest>

namespace vehicle_tst_vehicle_codes {

class TstVehicleCodes : public QObject
{
    Q_OBJECT
private slots:
    void texts_data();
    void texts();
    void speeds_data();
    void speeds();
    void filterCodes();
};

// Each row names a table, a code and its expected text. Unknown colour, plate type and vehicle
// type codes fall back to Other, while unknown causes and units give an empty text.
void TstVehicleCodes::texts_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("colour 0") << "color" << 0 << "Black";
    // Colours run from 0 to 12, plus 99. Code 13 lies outside and falls back.
    QTest::newRow("colour 12") << "color" << 12 << "Transparent";
    QTest::newRow("colour 99") << "color" << 99 << "Other";
    QTest::newRow("colour 13") << "color" << 13 << "Other";
    QTest::newRow("colour -1") << "color" << -1 << "Other";
    QTest::newRow("plate type 3") << "plateType" << 3 << "Consulate Vehicle";
    // Plate types have gaps: 4 and 22 fall back while 23 has its own text.
    QTest::newRow("plate type 4") << "plateType" << 4 << "Other";
    QTest::newRow("plate type 22") << "plateType" << 22 << "Other";
    QTest::newRow("plate type 23") << "plateType" << 23 << "Border Crossing Vehicle (Hong Kong)";
    QTest::newRow("plate type -1") << "plateType" << -1 << "Other";
    QTest::newRow("vehicle type 1") << "vehicleType" << 1 << "Bus";
    QTest::newRow("vehicle type 2") << "vehicleType" << 2 << "Other";
    // 999 reads as Other, and it is also listed among the vehicle type filter codes.
    QTest::newRow("vehicle type 999") << "vehicleType" << 999 << "Other";
    QTest::newRow("cause 4") << "cause" << 4 << "Emergency Control";
    QTest::newRow("cause 5") << "cause" << 5 << "ALL";
    QTest::newRow("cause 6") << "cause" << 6 << "";
    QTest::newRow("cause 65535") << "cause" << 65535 << "";
    QTest::newRow("unit 1") << "unit" << 1 << "mph";
    QTest::newRow("unit 2") << "unit" << 2 << "";
}

void TstVehicleCodes::texts()
{
    QFETCH(QString, table);
    QFETCH(int, code);
    QFETCH(QString, text);
    // Plate and vehicle colours share one table, so each colour row checks both.
    if (table == "color") {
        QCOMPARE(VehicleForm::PlateColorText(code), text);
        QCOMPARE(VehicleForm::VehicleColorText(code), text);
    } else if (table == "plateType") {
        QCOMPARE(VehicleForm::PlateTypeText(code), text);
    } else if (table == "vehicleType") {
        QCOMPARE(VehicleForm::VehicleTypeText(code), text);
    } else if (table == "cause") {
        QCOMPARE(VehicleForm::CauseText(code), text);
    } else {
        // Any other table name, here unit, checks SpeedUnitText.
        QCOMPARE(VehicleForm::SpeedUnitText(code), text);
    }
}

void TstVehicleCodes::speeds_data()
{
    QTest::addColumn<unsigned>("speed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("text");
    // A speed prints as the number followed by its unit text, or as the bare number when the unit
    // has no text.
    QTest::newRow("km/h") << 60u << 0 << "60km/h";
    QTest::newRow("mph") << 60u << 1 << "60mph";
    QTest::newRow("unit without text") << 60u << 2 << "60";
    // The speed is read as unsigned, so 3000000000 prints in full rather than wrapping to a
    // negative int.
    QTest::newRow("above the signed range") << 3000000000u << 0 << "3000000000km/h";
    QTest::newRow("zero") << 0u << -1 << "0";
}

void TstVehicleCodes::speeds()
{
    QFETCH(unsigned, speed);
    QFETCH(int, unit);
    QFETCH(QString, text);
    QCOMPARE(VehicleCodes::SpeedText(speed, unit), text);
}

void TstVehicleCodes::filterCodes()
{
    // Colours are listed in code order with 99 last. Causes start with 5, which reads ALL, before
    // 0 to 4.
    QCOMPARE(VehicleCodes::ColorCodes(),
             (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99}));
    QCOMPARE(VehicleCodes::VehicleTypeCodes(), (QList<int>{0, 1, 999}));
    QCOMPARE(VehicleCodes::CauseCodes(), (QList<int>{5, 0, 1, 2, 3, 4}));
}

} // namespace vehicle_tst_vehicle_codes

OMNILO_TEST_MAIN(vehicle_tst_vehicle_codes::TstVehicleCodes)
#include "tst_vehicle_codes.moc"
