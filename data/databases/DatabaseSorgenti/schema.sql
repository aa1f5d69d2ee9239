-- Noise-source library of the attenuation program.
-- Index names are stored as "<table>.<index>" (SQLite wants them unique per
-- file); the data layer finds them by the plain index name. Key indexes ignore
-- letter case, as the lookups by name do.

CREATE TABLE "CaratteristicheSorgenti" (
    "NomeSorgente" VARCHAR(255),
    "fA" DOUBLE,
    "Modifica" BOOLEAN,
    "f0" DOUBLE,
    "f1" DOUBLE,
    "f2" DOUBLE,
    "f3" DOUBLE,
    "f4" DOUBLE,
    "f5" DOUBLE,
    "f6" DOUBLE,
    "f7" DOUBLE,
    "f8" DOUBLE,
    "f9" DOUBLE,
    "f10" DOUBLE,
    "f11" DOUBLE,
    "f12" DOUBLE,
    "f13" DOUBLE,
    "f14" DOUBLE,
    "f15" DOUBLE,
    "f16" DOUBLE,
    "f17" DOUBLE,
    "f18" DOUBLE,
    "f19" DOUBLE,
    "f20" DOUBLE,
    "SorgenteInterna" BOOLEAN,
    "NomeImmagine" VARCHAR(255),
    "PercorsoImmagine" VARCHAR(255),
    -- Where a delivered spectrum comes from; the programs do not read it.
    "Fonte" VARCHAR(255)
);
CREATE UNIQUE INDEX "CaratteristicheSorgenti.NomeSorgente" ON "CaratteristicheSorgenti" ("NomeSorgente" COLLATE NOCASE);
