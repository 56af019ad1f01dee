// Ends a start-up measurement: at the first paint of a given window, prints
// the monotonic clock in nanoseconds and quits the event loop. The benchmark
// driver started the clock just before it spawned the process.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <ctime>

class FirstPaintProbe : public QObject {
 public:
    explicit FirstPaintProbe(QObject* parent) : QObject(parent) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    // The window whose first paint counts; null: any top-level window.
    void setWindow(QWidget* window) { window_ = window; }

 protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
            QWidget* widget = static_cast<QWidget*>(watched);
            if (window_ == nullptr || widget->window() == window_) {
                done_ = true;
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("first_paint_ns=%lld\n",
                            static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            }
        }
        return QObject::eventFilter(watched, event);
    }

 private:
    QWidget* window_ = nullptr;
    bool done_ = false;
};
