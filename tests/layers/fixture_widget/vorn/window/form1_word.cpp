// Passes documento and risultato straight to word::scrivi, reading no widget itself.
void Form1::relazione() {
    word::scrivi(documento, risultato);
}
