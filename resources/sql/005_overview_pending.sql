-- The event overviews (t_VprBykIns, t_prBykIns) are made again only for the
-- cows whose herd records changed since they were last made.

-- The cows whose overview rows are to be made again. Written by the triggers
-- below inside the writing transaction, so a write rolled back names no cow and
-- a committed one names its cows even when the refresh after it never ran.
-- zmena counts the writes: a refresh removes a cow only when no write came
-- after it read her.
CREATE TABLE IF NOT EXISTS t_PrehladyCakajuce (
  cis_plem VARCHAR(14) NOT NULL,
  zmena BIGINT NOT NULL DEFAULT 1,
  PRIMARY KEY (cis_plem)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- The mark of the last full rebuild: the version of the overview statements it
-- ran and the signature of the herd tables and triggers it found. No row: the
-- overviews cannot be trusted (never built, or a rebuild cut short).
CREATE TABLE IF NOT EXISTS t_PrehladyZnacka (
  id TINYINT NOT NULL,
  verzia VARCHAR(64) NOT NULL,
  podpis TEXT NOT NULL,
  obnovene DATETIME NOT NULL,
  PRIMARY KEY (id)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_slovak_ci;

-- Every change of the tables the overviews read (and of the register of cows, so
-- a registration or a move names its cow) names the cow, old and new.
DELIMITER $$
CREATE TRIGGER IF NOT EXISTS tplem_in_prehlad_ai AFTER INSERT ON tplem_in FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_in_prehlad_au AFTER UPDATE ON tplem_in FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem), (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_in_prehlad_ad AFTER DELETE ON tplem_in FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_ot_prehlad_ai AFTER INSERT ON tplem_ot FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_ot_prehlad_au AFTER UPDATE ON tplem_ot FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem), (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_ot_prehlad_ad AFTER DELETE ON tplem_ot FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_et_prehlad_ai AFTER INSERT ON tplem_et FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_et_prehlad_au AFTER UPDATE ON tplem_et FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem), (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_et_prehlad_ad AFTER DELETE ON tplem_et FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_zu_prehlad_ai AFTER INSERT ON tplem_zu FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_zu_prehlad_au AFTER UPDATE ON tplem_zu FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (NEW.cis_plem), (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
CREATE TRIGGER IF NOT EXISTS tplem_zu_prehlad_ad AFTER DELETE ON tplem_zu FOR EACH ROW
  INSERT INTO t_PrehladyCakajuce (cis_plem) VALUES (OLD.cis_plem) ON DUPLICATE KEY UPDATE zmena = zmena + 1$$
DELIMITER ;
