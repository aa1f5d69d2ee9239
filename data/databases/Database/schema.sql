-- Material catalogue: structural, fibrous/porous and resilient materials.
-- "Materiale" is column 0 of every table; "s (mm)" is column 3, 2 and 6: the
-- material window reads those two by position.
-- Index names are stored as "<table>.<index>" (SQLite wants them unique per
-- file); the data layer finds them by the plain index name. Key indexes ignore
-- letter case, as the lookups by name do.

CREATE TABLE "Modulo_A1" (
    "Materiale" VARCHAR(255),
    "Descrizione materiale" VARCHAR(255),
    "Parola chiave" VARCHAR(255),
    "s (mm)" DOUBLE,
    "Densità (kg/m³)" DOUBLE,
    "m' (kg/m²)" DOUBLE,
    "Modulo di Young E (GPa)" DOUBLE,
    "Frequenza di coincidenza fc (Hz)" DOUBLE,
    "Fattore di perdita interna" DOUBLE,
    "Rapporto di Poisson" DOUBLE,
    "Lambda (W/m K)" DOUBLE,
    "C (W/m² K)" DOUBLE,
    "Sigma_a 10^12 (Kg/msPa)" DOUBLE,
    "Sigma_u 10^12 (Kg/msPa)" DOUBLE,
    "R (m² K/W)" DOUBLE
);
CREATE UNIQUE INDEX "Modulo_A1.Materiale" ON "Modulo_A1" ("Materiale" COLLATE NOCASE);

CREATE TABLE "Modulo_A2" (
    "Materiale" VARCHAR(255),
    "Descrizione" VARCHAR(255),
    "s (mm)" DOUBLE,
    "Parola chiave" VARCHAR(255),
    "Densità (kg/m³)" DOUBLE,
    "Immagine" VARCHAR(255),
    "fonoassorbente" BOOLEAN,
    "Modulo di Young E (GPa)" DOUBLE,
    "Fattore di perdita interna" DOUBLE,
    "Rapporto di Poisson" DOUBLE,
    "Resistenza specifica al flusso Rs (Pa sec/m)" DOUBLE,
    "Alfa0" FLOAT,
    "Alfa1" FLOAT,
    "Alfa2" FLOAT,
    "Alfa3" FLOAT,
    "Alfa4" FLOAT,
    "Alfa5" FLOAT,
    "Alfa6" FLOAT,
    "Alfa7" FLOAT,
    "Alfa8" FLOAT,
    "Alfa9" FLOAT,
    "Alfa10" FLOAT,
    "Alfa11" FLOAT,
    "Alfa12" FLOAT,
    "Alfa13" FLOAT,
    "Alfa14" FLOAT,
    "Alfa15" FLOAT,
    "Alfa16" FLOAT,
    "Alfa17" FLOAT,
    "Alfa18" FLOAT
);
CREATE UNIQUE INDEX "Modulo_A2.Materiale" ON "Modulo_A2" ("Materiale" COLLATE NOCASE);

CREATE TABLE "Modulo_A3" (
    "Materiale" VARCHAR(255),
    "Descrizione materiale" VARCHAR(255),
    "Parola chiave" VARCHAR(255),
    "Densità (kg/m³)" DOUBLE,
    "Immagine" VARCHAR(255),
    "s' (MN/m³)" DOUBLE,
    "s (mm)" DOUBLE,
    "Delta Ln,w (dB)" DOUBLE,
    "f0 (Hz)" DOUBLE
);
CREATE UNIQUE INDEX "Modulo_A3.Materiale" ON "Modulo_A3" ("Materiale" COLLATE NOCASE);
