#pragma once
// The pages Form1 makes when first needed, tested against the pages the start
// used to make: a window started on a fresh data folder, with the pages either
// left to be made late or made before the load, where the start made them.

#include "fixture.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace vorn::window {

class PagineDifferite : public ::testing::Test {
protected:
    // A fresh data folder; `lingua` names the shipped message table to read, none the fixture's.
    // Message boxes are answered `risposta` and kept in `boxes`.
    void prepara(const QString& lingua = QString()) {
        fixture::app();
        responder.reset();
        ZumaroCommonModule::AzzeraMemoria();
        data = std::make_unique<fixture::DataFolder>();
        if (!lingua.isEmpty()) {
            ASSERT_TRUE(data->usaMessaggiSpediti(lingua));
        }
        ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
        responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            boxes << r.text;
            return risposta;
        });
    }
    // A started window; `primaDelCaricamento` makes the pages where the start used to.
    std::unique_ptr<CountingForm1> avvia(bool primaDelCaricamento) {
        auto f = makeForm1(servizi);
        servizi->onProjectFile = [this](bool) { return progetto; };
        if (primaDelCaricamento)
            costruisciPrima(*f);
        f->Form_Load();
        f->show();
        QApplication::processEvents();
        boxes.clear(); // the fixture's catalogue names a material it leaves out
        return f;
    }
    void TearDown() override {
        responder.reset();
        ZumaroCommonModule::AzzeraMemoria();
    }
    // The pages under test, made now.
    virtual void costruisciPrima(Form1& f) = 0;

    ui::MsgResult risposta = ui::MsgResult::No;
    std::unique_ptr<fixture::DataFolder> data;
    std::unique_ptr<ui::ScopedMsgResponder> responder;
    QStringList boxes;
    QString progetto;                     // what the project file dialogs answer
    FakeForm1Services* servizi = nullptr; // the last started window's
};

} // namespace vorn::window
