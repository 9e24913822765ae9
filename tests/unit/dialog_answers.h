#pragma once
// Answers the real dialogs that a window host shows, from the test itself.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

namespace kestrilon {

// Acts on the next modal dialog as soon as it is shown.
inline void Answer_Next_Dialog(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, act] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && ++*tries < 1000) return;
        timer->stop();
        timer->deleteLater();
        if (dialog) act(dialog);
    });
    timer->start(5);
}

} // namespace kestrilon
