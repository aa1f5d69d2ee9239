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

    // The captions in the window's language: the version line, the program's
    // line, the wait notice above the bar and the notice below the version.
    void mostraTesti(const QString& versione, const QString& programma, const QString& attesa,
                     const QString& avviso);
    // The bar runs from its first step to `massimo`.
    void avviaBarra(int massimo);
    // What is loading now, painted at once: the load holds the event loop.
    void mostraAvanzamento(const QString& testo);

    // The activation's work; runs once, on the first activation.
    std::function<void()> onActivate;
    // Raises the bar by one; a raise past the maximum is dropped.
    void step();
    void runActivation();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* LabelVersione = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblAvviso = nullptr;
    QLabel* LabelAvanzamento = nullptr;
    QProgressBar* ProgressBarCaricamento = nullptr;
    QLabel* LabelLoader = nullptr;
    bool activated_ = false;
};

} // namespace vorn::window
