// Slots not written yet; each is removed from here when its page lands.
#include "mainwindow.h"
#include "dataobject.h"

void MainWindow::on_pushButton_2_clicked() {}
void MainWindow::on_pushButton_7_clicked() {}
void MainWindow::on_pushButton_8_clicked() {}
void MainWindow::on_pushButton_9_clicked() {}
void MainWindow::on_pushButton_clicked() {}
void MainWindow::on_pushButton_5_pressed() {}
void MainWindow::on_pushButton_5_released() {}
void MainWindow::on_pushButton_4_pressed() {}
void MainWindow::on_pushButton_4_released() {}
void MainWindow::on_pushButton_6_pressed() {}
void MainWindow::on_pushButton_8_pressed() {}
void MainWindow::on_pushButton_9_pressed() {}
void MainWindow::on_pushButton_5_clicked() {}
void MainWindow::on_pushButton_10_clicked() {}
void MainWindow::on_pushButton_4_clicked() {}
void MainWindow::on_pushButton_6_clicked() {}
void MainWindow::on_pushButton_3_clicked() {}
void MainWindow::on_pushButton_11_clicked() {}
void MainWindow::on_pushButton_12_clicked() {}
void MainWindow::setQmlData(int, QString) {}
void MainWindow::setQmlData_V1(int, QString) {}
void MainWindow::setQmlData_V2(int, int) {}
void MainWindow::setQmlData_V3(int, int) {}
void MainWindow::toEnglish() {}
void MainWindow::toChinese() {}
void MainWindow::vorLaR() {}
void MainWindow::vorLaM() {}
void MainWindow::vorLaMLite() {}
void MainWindow::vorLaMPro407() {}
void MainWindow::vorLaMPro446() {}
void MainWindow::vorLaMProX407() {}
void MainWindow::vorLaMProX446() {}
void MainWindow::eightSignal() {}
void MainWindow::sevenSignal() {}
void MainWindow::sixSignal() {}
void MainWindow::fiveSignal() {}
void MainWindow::fourSignal() {}
void MainWindow::threeSignal() {}
void MainWindow::twoSignal() {}
void MainWindow::oneSignal() {}
void MainWindow::tabwidgetCurrentChanged(int) {}
void MainWindow::on_pushButton_14_clicked() {}
void MainWindow::on_pushButton_15_clicked() {}
void MainWindow::on_pushButton_13_clicked() {}
void MainWindow::on_pushButton_16_clicked() {}
void MainWindow::on_pushButton_17_clicked() {}
void MainWindow::on_pushButton_18_clicked() {}
void MainWindow::on_pushButton_13_pressed() {}
void MainWindow::on_pushButton_13_released() {}
QString MainWindow::readTextFile(const QString &) { return {}; }
void MainWindow::readTemplate1(const QString &) {}
void MainWindow::readTemplate2(const QString &) {}
void MainWindow::resizeEvent(QResizeEvent *) {}
DataObject::DataObject(QObject *parent) : QObject(parent) {}
QVariantList DataObject::getmylist() { return {}; }
