-- The last posted batch of each kind (inseminations 'INS', pregnancy results
-- 'TEL', calvings 'OTL'): the rows its posting prints, written by the posting's
-- own transaction, so that they can be printed again whatever happened after
-- the commit (the batch rows themselves are gone or posted by then).

-- One row per kind: when it was posted, the printed period of the pregnancy
-- results, and whether the user has not yet seen the posting's confirmation
-- and print (set by the posting, cleared once they were shown; a start that
-- finds it set offers the print).
CREATE TABLE IF NOT EXISTS t_PoslednaDavka (
  druh CHAR(3) NOT NULL,
  prihrata DATETIME NOT NULL,
  obdobie VARCHAR(60),
  nepotvrdena TINYINT NOT NULL DEFAULT 1,
  PRIMARY KEY (druh)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The printed rows of each kind in their printed order (poradie), with the
-- columns of the three reports ReportDIn, ReportVTel and ReportDOt typed as in
-- the batch tables they come from; a kind fills only its report's columns.
CREATE TABLE IF NOT EXISTS t_PoslednaDavkaRiadky (
  druh CHAR(3) NOT NULL,
  poradie INT NOT NULL,
  cis_plem VARCHAR(14),
  krok CHAR(3),
  podn CHAR(3),
  chom CHAR(3),
  dat_insem DATE,
  por_insem DOUBLE,
  por_REinsem DOUBLE,
  technik CHAR(6),
  znak_KTG CHAR(1),
  nKTG CHAR(9),
  byk_lin VARCHAR(3),
  byk_reg CHAR(3),
  znak_TCHL CHAR(2),
  znak_SEXS CHAR(1),
  znak_TEL CHAR(2),
  nTEL CHAR(15),
  znak_vTEL CHAR(2),
  popis VARCHAR(60),
  matka VARCHAR(14),
  znak_PRET CHAR(1),
  znak_POHL CHAR(2),
  dat_otel DATE,
  chov_nazov VARCHAR(35),
  podn_nazov VARCHAR(50),
  cena_ukon DOUBLE,
  cena_davka DOUBLE,
  PRIMARY KEY (druh, poradie)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;
