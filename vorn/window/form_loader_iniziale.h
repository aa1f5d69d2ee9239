#pragma once
// FormLoaderIniziale: the start-up loader with its progress bar.

#include <QDialog>
#include <QLabel>
#include <QProgressBar>

#include <functional>

namespace vorn::window {

class FormLoaderIniziale : public QDialog {
public:
    explicit FormLoaderIniziale(QWidget* owner);

    QLabel* LabelVersione = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblAvviso = nullptr;
    QLabel* LabelAvanzamento = nullptr;
    QProgressBar* ProgressBarCaricamento = nullptr;
    QLabel* LabelLoader = nullptr;

    // The activation's work; runs once, on the first activation.
    std::function<void()> onActivate;
    // Raises the bar by one; a raise past the maximum is dropped.
    void step();
    void runActivation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool activated_ = false;
};

} // namespace vorn::window
