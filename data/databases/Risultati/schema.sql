-- Working tables of the building program's element grid: the rows ship in
-- place and are only edited; the grid shows column c as field c.
-- Index names are stored as "<table>.<index>" (SQLite wants them unique per
-- file); the data layer finds them by the plain index name. Key indexes ignore
-- letter case, as the lookups by name do.

CREATE TABLE "Presentazione" (
    "Elemento" VARCHAR(255),
    "Camera emittente" VARCHAR(255),
    "Strati addizionali emitt" VARCHAR(255),
    "Giunto" INTEGER,
    "Camera ricevente" VARCHAR(255),
    "Strati addizionali ric" VARCHAR(255)
);
CREATE UNIQUE INDEX "Presentazione.Elemento" ON "Presentazione" ("Elemento" COLLATE NOCASE);

CREATE TABLE "Facciata" (
    "Elemento" VARCHAR(255),
    "Camera ricevente" VARCHAR(255),
    "Strati addizionali" VARCHAR(255),
    "Giunto" INTEGER,
    "Rwi" DOUBLE
);
CREATE UNIQUE INDEX "Facciata.Elemento" ON "Facciata" ("Elemento" COLLATE NOCASE);

CREATE TABLE "Calpestio" (
    "Elemento" VARCHAR(255),
    "Camera ricevente" VARCHAR(255),
    "Strati addizionali" VARCHAR(255),
    "Giunto" INTEGER,
    "m' (kg/m²)" DOUBLE,
    "Lni (dB)" DOUBLE
);
CREATE UNIQUE INDEX "Calpestio.Elemento" ON "Calpestio" ("Elemento" COLLATE NOCASE);
