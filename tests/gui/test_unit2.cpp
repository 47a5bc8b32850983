#include <QtTest>

class Test_unit2 : public QObject {
    Q_OBJECT
};

QTEST_MAIN(Test_unit2)
#include "test_unit2.moc"
