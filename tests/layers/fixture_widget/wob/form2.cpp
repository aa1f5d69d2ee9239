// A glue file with no read.
void Form2::salva() {}
