#pragma once
// A program's message table from the data folder, completed from the
// installed release's: a data folder that could not be brought up to date (a
// read-only folder, a damaged file) still gives every text the program needs.

#include "platform/dao/messages.h"

#include <QString>

#include <expected>
#include <functional>
#include <future>

namespace ZumaroCommonModule {

// Table `tabella` of PercorsoMessaggi() in LeggiLingua(), at least
// `righeMinime` rows; a table, row or text that file lacks is taken from the
// shipped message database of the same name (CartellaPredefiniti()). An error
// only when neither can be read; its text names the data folder's file.
[[nodiscard]] std::expected<dao::MessageTable, dao::MessageError> CaricaMessaggi(const QString& tabella,
                                                                                 int righeMinime = 0);
// The same for another message database of the data folder (InterfMess_QEX.db)
// and another language column.
[[nodiscard]] std::expected<dao::MessageTable, dao::MessageError>
CaricaMessaggiDa(const QString& percorso, const QString& tabella, const QString& lingua, int righeMinime = 0);

// A window's message table read on a second thread while the window makes its controls.
// prendi() gives what was read, unless the file or the language it is asked for is not the
// one read: then, and for a second prendi(), `leggi` reads it there and then. A read never
// taken ends with the object. With no second thread, the table is read when taken. A window
// holds one from its first member on, so that the read begins before its controls are made.
class MessaggiInAnticipo {
public:
    using Lettura = std::expected<dao::MessageTable, dao::MessageError>;
    using Lettore = std::function<Lettura(const QString& percorso, const QString& lingua)>;

    MessaggiInAnticipo(const QString& percorso, const QString& lingua, Lettore leggi);
    ~MessaggiInAnticipo() = default;
    MessaggiInAnticipo(const MessaggiInAnticipo&) = delete;
    MessaggiInAnticipo& operator=(const MessaggiInAnticipo&) = delete;

    [[nodiscard]] Lettura prendi(const QString& percorso, const QString& lingua);

private:
    QString percorso_, lingua_;
    Lettore leggi_;
    std::future<Lettura> letti_;
};

} // namespace ZumaroCommonModule
