-- Calculated elements saved by the element program. The build adds the
-- suite's own starter set (tools/teorico) to the file made from this schema.
-- Index names are stored as "<table>.<index>" (SQLite wants them unique per
-- file); the data layer finds them by the plain index name. Key indexes ignore
-- letter case, as the lookups by name do.

CREATE TABLE "Potere_fonoisolante" (
    "Descrizione" TEXT,
    "Nome" VARCHAR(255),
    "Rw (dB)" DOUBLE,
    "Area (m²)" DOUBLE,
    "s (mm)" DOUBLE,
    "m' (kg/m²)" DOUBLE,
    "R - 50Hz (dB)" DOUBLE,
    "R - 63Hz (dB)" DOUBLE,
    "R - 80Hz (dB)" DOUBLE,
    "R - 100Hz (dB)" DOUBLE,
    "R - 125Hz (dB)" DOUBLE,
    "R - 160Hz (dB)" DOUBLE,
    "R - 200Hz (dB)" DOUBLE,
    "R - 250Hz (dB)" DOUBLE,
    "R - 315Hz (dB)" DOUBLE,
    "R - 400Hz (dB)" DOUBLE,
    "R - 500Hz (dB)" DOUBLE,
    "R - 630Hz (dB)" DOUBLE,
    "R - 800Hz (dB)" DOUBLE,
    "R - 1000Hz (dB)" DOUBLE,
    "R - 1250Hz (dB)" DOUBLE,
    "R - 1600Hz (dB)" DOUBLE,
    "R - 2000Hz (dB)" DOUBLE,
    "R - 2500Hz (dB)" DOUBLE,
    "R - 3150Hz (dB)" DOUBLE,
    "R - 4000Hz (dB)" DOUBLE,
    "R - 5000Hz (dB)" DOUBLE,
    "C (dB)" DOUBLE,
    "Ctr (dB)" DOUBLE,
    "Immagine" VARCHAR(255),
    "fc (Hz)" DOUBLE,
    "Eta int" DOUBLE
);
CREATE UNIQUE INDEX "Potere_fonoisolante.Nome" ON "Potere_fonoisolante" ("Nome" COLLATE NOCASE);

CREATE TABLE "Livello_calpestio" (
    "Descrizione" TEXT,
    "Nome" VARCHAR(255),
    "Lnw (dB)" DOUBLE,
    "Area (m²)" DOUBLE,
    "s (mm)" DOUBLE,
    "m' (kg/m²)" DOUBLE,
    "Ln - 50Hz (dB)" DOUBLE,
    "Ln - 63Hz (dB)" DOUBLE,
    "Ln - 80Hz (dB)" DOUBLE,
    "Ln - 100Hz (dB)" DOUBLE,
    "Ln - 125Hz (dB)" DOUBLE,
    "Ln - 160Hz (dB)" DOUBLE,
    "Ln - 200Hz (dB)" DOUBLE,
    "Ln - 250Hz (dB)" DOUBLE,
    "Ln - 315Hz (dB)" DOUBLE,
    "Ln - 400Hz (dB)" DOUBLE,
    "Ln - 500Hz (dB)" DOUBLE,
    "Ln - 630Hz (dB)" DOUBLE,
    "Ln - 800Hz (dB)" DOUBLE,
    "Ln - 1000Hz (dB)" DOUBLE,
    "Ln - 1250Hz (dB)" DOUBLE,
    "Ln - 1600Hz (dB)" DOUBLE,
    "Ln - 2000Hz (dB)" DOUBLE,
    "Ln - 2500Hz (dB)" DOUBLE,
    "Ln - 3150Hz (dB)" DOUBLE,
    "Ln - 4000Hz (dB)" DOUBLE,
    "Ln - 5000Hz (dB)" DOUBLE,
    "Ci (dB)" DOUBLE,
    "Ci 50_5000 (dB)" DOUBLE,
    "Immagine" VARCHAR(255),
    "fc (Hz)" DOUBLE,
    "Eta int" DOUBLE
);
CREATE UNIQUE INDEX "Livello_calpestio.Nome" ON "Livello_calpestio" ("Nome" COLLATE NOCASE);

CREATE TABLE "DRw" (
    "Descrizione" TEXT,
    "Nome" VARCHAR(255),
    "DRw (dB)" DOUBLE,
    "Area (m²)" DOUBLE,
    "s (mm)" DOUBLE,
    "m' (kg/m²)" DOUBLE,
    "R - 50Hz (dB)" DOUBLE,
    "R - 63Hz (dB)" DOUBLE,
    "R - 80Hz (dB)" DOUBLE,
    "R - 100Hz (dB)" DOUBLE,
    "R - 125Hz (dB)" DOUBLE,
    "R - 160Hz (dB)" DOUBLE,
    "R - 200Hz (dB)" DOUBLE,
    "R - 250Hz (dB)" DOUBLE,
    "R - 315Hz (dB)" DOUBLE,
    "R - 400Hz (dB)" DOUBLE,
    "R - 500Hz (dB)" DOUBLE,
    "R - 630Hz (dB)" DOUBLE,
    "R - 800Hz (dB)" DOUBLE,
    "R - 1000Hz (dB)" DOUBLE,
    "R - 1250Hz (dB)" DOUBLE,
    "R - 1600Hz (dB)" DOUBLE,
    "R - 2000Hz (dB)" DOUBLE,
    "R - 2500Hz (dB)" DOUBLE,
    "R - 3150Hz (dB)" DOUBLE,
    "R - 4000Hz (dB)" DOUBLE,
    "R - 5000Hz (dB)" DOUBLE,
    "C (dB)" DOUBLE,
    "Ctr (dB)" DOUBLE,
    -- Rw of the base element the improvement was computed on; Null when it
    -- was not given. Files made before this column still open without it.
    "Rw parete base (dB)" DOUBLE
);
CREATE UNIQUE INDEX "DRw.Nome" ON "DRw" ("Nome" COLLATE NOCASE);
