#include "diffractionmodel.h"
#include "units.h"

#include <QtTest>

class TestDiffractionModel : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
};

void TestDiffractionModel::defaults()
{
    DiffractionModel model;
    QCOMPARE(model.waveLength(), defaultWaveLength);
    QCOMPARE(model.holeRadius(), 0.37);
    QCOMPARE(model.distance(), 1800.0);
    QCOMPARE(model.zoneCount(-1), 1);
    QCOMPARE(model.zoneFlags().size(), 2);
    QVector<double> xs, ys;
    model.computeSpiral(xs, ys);
    QCOMPARE(xs.size(), 17);
}

QTEST_APPLESS_MAIN(TestDiffractionModel)
#include "tst_diffractionmodel.moc"
