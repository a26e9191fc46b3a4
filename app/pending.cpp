// Slots not written yet; each is removed from here when its page lands.
#include "mainwindow.h"
#include "dataobject.h"

void MainWindow::on_pushButton_clicked() {}
void MainWindow::on_pushButton_3_clicked() {}
void MainWindow::on_pushButton_11_clicked() {}
void MainWindow::on_pushButton_12_clicked() {}
void MainWindow::eightSignal() {}
void MainWindow::sevenSignal() {}
void MainWindow::sixSignal() {}
void MainWindow::fiveSignal() {}
void MainWindow::fourSignal() {}
void MainWindow::threeSignal() {}
void MainWindow::twoSignal() {}
void MainWindow::oneSignal() {}
void MainWindow::on_pushButton_14_clicked() {}
void MainWindow::on_pushButton_15_clicked() {}
void MainWindow::on_pushButton_13_clicked() {}
void MainWindow::on_pushButton_17_clicked() {}
void MainWindow::on_pushButton_18_clicked() {}
void MainWindow::on_pushButton_13_pressed() {}
void MainWindow::on_pushButton_13_released() {}
QString MainWindow::readTextFile(const QString &) { return {}; }
