-- Work tables of the batch checks and postings. Each is filled before the
-- transaction that reads it (TRUNCATE commits implicitly) and holds only the
-- rows of the cows the batch names.

-- The time line of the batch's cows: a copy of the event overview rows
-- (insemination "1", calving "2") that the batch checks read.
CREATE TABLE IF NOT EXISTS t_plemPoh (
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  datum DATE,
  typ CHAR(1),
  por_insem DOUBLE,
  zn_REinsem CHAR(2),
  por_REinsem DOUBLE,
  znak_KTG CHAR(1),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  dodavatel_spol CHAR(2),
  dodavatel_str CHAR(3),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  dat_vstupu DATE,
  ET_matka VARCHAR(14),
  ET_znak CHAR(1),
  por_lakt DOUBLE,
  znak_pohl CHAR(2),
  KEY t_plempoh_cow (cis_plem, datum)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The latest posted calving of each cow of the batch, as it was before a posting.
CREATE TABLE IF NOT EXISTS t_MaxOtl (
  cis_plem VARCHAR(14) NOT NULL,
  krok CHAR(3),
  podn CHAR(3),
  datum_otl DATE,
  PRIMARY KEY (cis_plem)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Cows due for an examination or in a list: one row per cow and its latest own
-- insemination.
CREATE TABLE IF NOT EXISTS t_VysKrav (
  strop SMALLINT,
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  cis_plem VARCHAR(14),
  Mdat_insem DATE,
  por_insem DOUBLE,
  por_REinsem DOUBLE,
  znak_KTG CHAR(1),
  znak_TEL CHAR(2),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  technik CHAR(6),
  dodavatel_spol CHAR(2),
  dovod_vyr CHAR(2),
  KEY t_vyskrav_cow (cis_plem),
  KEY t_vyskrav_company (krok, podn, chom, cis_plem),
  KEY t_vyskrav_date (Mdat_insem)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
