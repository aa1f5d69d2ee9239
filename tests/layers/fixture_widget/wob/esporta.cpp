// A glue file with no read.
void esporta() {}
